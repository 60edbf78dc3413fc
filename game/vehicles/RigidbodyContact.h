#pragma once
#include <vector>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// The hands of a seated figure: fixed joints from its hands, welded by the vehicle to one of its
/// bodies when the figure is seated. Each joint breaks under a load above `breakForceARM`, and the
/// hand lets go; a broken joint reads as absent from then on.
///
/// Content: the joints start switched off (enabled false) and unconnected; `holdTo` welds them.
class RigidbodyContact : public cc::Behaviour {
public:
    // ---- configuration (the seated figure template) ----
    std::vector<cc::Ref<cc::FixedJoint>> fixedJoint2DARM;
    float breakForceARM = 1000;

    /// Welds every hand that still holds a joint to `body`, in the poses of this moment.
    void holdTo(cc::Rigidbody* body);
    /// Every hand that still has its joint lets go: disconnected and switched off.
    void letGo();
    /// How many hands are still jointed.
    int handsHolding() const;

    static void describe(cc::TypeInfo<RigidbodyContact>& t) {
        t.field("fixedJoint2DARM", &RigidbodyContact::fixedJoint2DARM)
            .field("breakForceARM", &RigidbodyContact::breakForceARM);
    }

protected:
    void created() override;
};
