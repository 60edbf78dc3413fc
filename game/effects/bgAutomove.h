#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Makes a background trail a target (the camera) with a lag: every fixed step it turns and
/// stretches its position vector a fraction `smoother` × dt of the way towards the target's, so
/// the backdrop keeps up with the view without being nailed to it.
class bgAutomove : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> target;  // what it follows; the main camera when unset
    float smoother = 5;              // follow rate per second

    /// The position a fraction t (clamped to 0..1) of the way from `from` to `to` along the arc
    /// between the two vectors: the direction turns by the angle, the length changes linearly.
    static cc::Vec2 slerp(cc::Vec2 from, cc::Vec2 to, float t);

    static void describe(cc::TypeInfo<bgAutomove>& t) {
        t.field("target", &bgAutomove::target).field("smoother", &bgAutomove::smoother);
    }

protected:
    void fixedUpdate() override;

private:
    cc::GameObject* followed() const;
};
