#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/menus/PanelAnimator.h"

/// Freezes the home screen's intro in extreme slow motion with a camera shake, once the intro's
/// content calls startSlow (the title's entrance does, at its end). The freeze lasts for the rest
/// of the visit: the shake counts scaled time, so at a time scale of 0.001 it goes on for about a
/// thousand times `duration` of real time.
class SlowMotionIntro : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<SlowMotionIntro> Instance;

    static constexpr float kFrozenTimeScale = 0.001f;

    // Configuration (scene data).
    float duration = 1;   // seconds of scaled time the shake lasts
    float magnitude = 0.2f;  // world units of the shake's amplitude
    cc::Ref<PanelAnimator> anim;

    void startSlow();
    bool frozen() const { return locked; }

    static void describe(cc::TypeInfo<SlowMotionIntro>& t) {
        t.field("duration", &SlowMotionIntro::duration)
            .field("magnitude", &SlowMotionIntro::magnitude)
            .field("anim", &SlowMotionIntro::anim)
            .handler("startSlow", &SlowMotionIntro::startSlow);
    }

protected:
    void start() override { Instance = this; }
    void update() override;

private:
    cc::Routine shake();

    bool locked = false;
};
