#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

/// Lets the player see slow motion: while the slow-motion manager has it on, the view draws a
/// little closer (through the camera's cue term) and a vignette darkens the screen's edges; both
/// ease in and out over `easeTime` seconds of real time. On the camera object; the vignette is a
/// full-screen image under the HUD. With reduce motion on there is neither.
class SlowMotionCue : public cc::Behaviour {
public:
    cc::Ref<cc::Image> vignette;
    float zoom = 1.12f;        // how much closer the view draws at the full cue
    float easeTime = 0.18f;    // seconds of real time to ease in or out
    float vignetteAlpha = 1;   // the vignette's opacity at the full cue

    /// How far the cue is in: 0 off, 1 full.
    float weight() const { return weight_; }

    static void describe(cc::TypeInfo<SlowMotionCue>& t);

protected:
    void lateUpdate() override;

private:
    float weight_ = 0;
};
