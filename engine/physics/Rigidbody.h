#pragma once
// A rigid body: the object's transform follows it after every physics step, and moving the
// transform from game code moves (teleports) the body before the next one. Colliders on the same
// object and on child objects without a body of their own are its shapes; joints on the object
// hang from it.
//
// Angles are degrees and angular velocities degrees per second, as everywhere in the engine.
// The body leaves the simulation while the behaviour is disabled, its object is inactive or
// `simulated` is off, and comes back where its transform then is.
#include <cstddef>
#include <cstdint>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class b2Body;

namespace cc {

class PhysicsWorld;

class Rigidbody : public Behaviour {
public:
    using FoundByOwnType = Rigidbody;  // looked up on every drawn object each frame
    ~Rigidbody() override;

    static void describe(TypeInfo<Rigidbody>& t);

    BodyType bodyType() const { return bodyType_; }
    /// Switches at once; contacts the body had are kept (no new contact start for them).
    void setBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    /// true: kinematic, false: dynamic.
    void setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Velocity of the body's material at a world point.
    Vec2 pointVelocity(Vec2 worldPoint) const;

    /// Mass in kilograms. Unless `useAutoMass`, the configured mass is spread over the shapes by
    /// their densities; with it, the mass is the shapes' area times density.
    float mass() const;
    void setMass(float kilograms);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool on);
    /// Rotational inertia about the centre of mass. Setting it overrides what the shapes give
    /// until the body is rebuilt with `resetInertia`.
    float inertia() const;
    void setInertia(float value);
    void resetInertia();
    /// Centre of mass in world space.
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    /// Continuous collision against other moving bodies (fast, thin things such as arrows).
    bool continuous() const { return continuous_; }
    void setContinuous(bool on);
    bool simulated() const { return simulated_; }
    /// false takes the body and its colliders out of the simulation at once (trigger exits are
    /// sent); true brings them back.
    void setSimulated(bool on);

    /// Force at the centre of mass, or at a world point (which also turns the body).
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    /// The body's pose now (the transform holds the same after each step).
    Vec2 position() const;
    float rotation() const;
    /// The pose before the last step and the pose between that and now, for drawing between steps
    /// (alpha from PhysicsWorld::interpolationAlpha()).
    Vec2 previousPosition() const { return previousPosition_; }
    float previousRotation() const { return previousRotation_; }
    Vec2 interpolatedPosition(float alpha) const;
    float interpolatedRotation(float alpha) const;

    bool isAwake() const;
    void wakeUp();

    /// Whether any collider of this body touches a collider whose object's layer is in `mask`. A
    /// trigger overlap counts only while a behaviour on one side hears trigger callbacks.
    bool isTouchingLayers(LayerMask mask = kAllLayers) const;

    /// Whether the body takes part in the simulation now.
    bool inSimulation() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;

    void createBody();
    void destroyBody();
    void updateSimulationState();
    void applyMass();
    void applySettings();

    // Read by the world in every step: they come right after the behaviour's own fields, near the
    // object pointer read with them.
    bool removed_ = false;  // onDestroy ran: colliders must not attach here any more
    int depth_ = 0;
    b2Body* body_ = nullptr;
    uint64_t syncedVersion_ = 0;
    Vec2 previousPosition_;
    float previousRotation_ = 0;

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float inertia_ = -1;  // negative: from the shapes
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    bool simulated_ = true;

    PhysicsWorld* world_ = nullptr;
    size_t listIndex_ = SIZE_MAX;  // kept by the world
};

}  // namespace cc
