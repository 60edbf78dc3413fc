#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// A brief shake of the view on a hard impact, on the camera object. It moves the view through the
/// camera's shake term only, so the follow camera's own position is untouched. It runs on real
/// time: a shake started in slow motion is as short as any other. With reduce motion on it never starts.
class CameraShake : public cc::Behaviour {
public:
    /// The round scene's shake; set at its first frame.
    static inline cc::InstanceSlot<CameraShake> Instance;

    float amplitude = 0.22f;  // world units at full strength
    float duration = 0.3f;    // seconds of real time
    float frequency = 23.0f;  // swings per second

    /// Starts a shake of strength 0..1; a weaker one does not cut a stronger one short.
    void shake(float strength);
    bool shaking() const { return left_ > 0; }

    static void describe(cc::TypeInfo<CameraShake>& t);

protected:
    void start() override { Instance = this; }
    void lateUpdate() override;

private:
    float strength_ = 0;
    float left_ = 0;     // seconds of the shake still to run
    float phase_ = 0;
};
