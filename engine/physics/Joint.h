#pragma once
// A joint between the Rigidbody on its own object and a connected body (or a fixed point in the
// world when there is none). It is made once both bodies exist and rebuilt when it is reconnected.
//
// Breaking: after every physics step, a joint whose reaction force exceeds `breakForce` (or whose
// reaction torque exceeds `breakTorque`) is taken out of the simulation, onJointBreak(joint) is
// sent to the behaviours of its object, and the Joint behaviour is then destroyed at once, so
// references to it read as absent from the end of that step on.
#include <cstddef>
#include <limits>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class b2Body;
class b2Joint;
class b2World;

namespace cc {

class PhysicsWorld;
class Rigidbody;

class Joint : public Behaviour {
public:
    ~Joint() override;

    static void describe(TypeInfo<Joint>& t);

    /// The body on the joint's own object.
    Rigidbody* attachedRigidbody() const;
    Rigidbody* connectedBody() const;
    /// Reconnects (nullptr: to the world); the joint is rebuilt in the bodies' current poses.
    void setConnectedBody(Rigidbody* body);

    /// Anchor in the own object's local space.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    /// Anchor in the connected object's local space; computed from `anchor` when
    /// autoConfigureConnectedAnchor is on (the default).
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 a);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    /// Whether the two joined bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float torque) { breakTorque_ = torque; }

    /// The force the joint applied over the last step to hold its bodies (newtons), and torque.
    Vec2 reactionForce() const;
    float reactionTorque() const;

    /// Whether the joint acts in the simulation now.
    bool isBuilt() const { return joint_ != nullptr; }
    /// Set once the joint has broken (until the behaviour goes at the end of that step).
    bool broken() const { return broken_; }

protected:
    /// What a joint type needs to make its Box2D joint: the two bodies and the anchors in world space.
    struct Frame {
        b2World* world;
        b2Body* own;        // the joint's own body
        b2Body* connected;  // the connected body, or the world's ground body
        Vec2 ownAnchor;     // world position of `anchor`
        Vec2 connectedAnchor;  // world position of the connected anchor
        bool collideConnected;
        bool firstBuild;    // never built before: reference angles are taken now
    };
    virtual b2Joint* createJoint(const Frame& frame) = 0;
    b2Joint* box2dJoint() const { return joint_; }
    /// Makes the joint again (settings that Box2D only takes at creation changed).
    void rebuild();
    /// Builds what waits first, so reads right after creation see the joint.
    b2Joint* builtJoint() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool everBuilt_ = false;
    bool broken_ = false;
    bool pending_ = false;
    size_t listIndex_ = SIZE_MAX;
};

}  // namespace cc
