#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// The launch marker of one on-foot pose. The figure of the pose is placed at `PosStart`; on
/// release it is pushed along the line from the marker towards `posEnd`, the force acting at the
/// marker's own position (so a marker off the figure's centre also sets it spinning). Only the
/// current pose's marker is active.
class DirectionAddForce : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> posEnd;    // a point on the launch line
    cc::Ref<cc::GameObject> PosStart;  // where the figure of this pose stands
    float power = 0;                   // launch power, copied into the figure

    /// Unit vector from the marker towards `posEnd`, fixed when the marker is created (a zero
    /// vector when the marker has no `posEnd`).
    cc::Vec2 Direction;

    static void describe(cc::TypeInfo<DirectionAddForce>& t) {
        t.field("posEnd", &DirectionAddForce::posEnd)
            .field("PosStart", &DirectionAddForce::PosStart)
            .field("power", &DirectionAddForce::power);
    }

protected:
    void created() override;
};
