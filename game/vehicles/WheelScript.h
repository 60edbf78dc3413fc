#pragma once
#include "engine/physics/FixedJoint.h"
#include "engine/physics/WheelJoint.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// One breakable part of a vehicle: a wheel hanging on its wheel joint, or a part welded on with a
/// fixed joint. The physics removes a joint whose load passes its break force; the frame after, the
/// part notices, marks itself broken (once, for good) and leaves its parent so it flies free.
///
/// Content: the joint must be configured; a part whose joint is missing from the start reads as
/// broken at its first frame.
class WheelScript : public cc::Behaviour {
public:
    // ---- configuration (the vehicle template) ----
    bool isWheel = false;                  // hangs on `wheelJoint2D`, else on `fixedJoint2D`
    cc::Ref<cc::WheelJoint> wheelJoint2D;
    cc::Ref<cc::FixedJoint> fixedJoint2D;

    // ---- state ----
    bool breaked = false;

    bool checkVehibreak() const { return breaked; }

    static void describe(cc::TypeInfo<WheelScript>& t) {
        t.field("isWheel", &WheelScript::isWheel)
            .field("wheelJoint2D", &WheelScript::wheelJoint2D)
            .field("fixedJoint2D", &WheelScript::fixedJoint2D);
    }

protected:
    void created() override;
    void update() override;

private:
    bool jointGone() const { return isWheel ? !wheelJoint2D : !fixedJoint2D; }
    /// The break is heard and seen: the vehicle-break clip and a burst of gears at the part.
    void announceBreak();
};
