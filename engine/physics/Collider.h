#pragma once
// A collider: the shape of a body, or of static scenery when no rigid body owns it. It belongs to
// the nearest Rigidbody on its object or above it; without one it is static and follows its
// transform when game code moves it. A trigger (sensor) only reports overlaps, it never pushes.
//
// Contacts are reported to every behaviour on the collider's object and, when different, on its
// body's object, after the physics step. Disabling the collider (or deactivating its object)
// takes it out of the simulation and sends trigger exits at once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class b2Body;
class b2Fixture;

namespace cc {

class PhysicsWorld;
class Rigidbody;
class ShapeBuilder;

class Collider : public Behaviour {
public:
    // Room for the usual one fixture, so a collider first switched on in play (a blast) builds
    // without allocating.
    Collider() { fixtures_.reserve(1); }
    ~Collider() override;

    static void describe(TypeInfo<Collider>& t);

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);
    /// Restitution, 0 (no bounce) to 1.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    float density() const { return density_; }
    void setDensity(float density);
    /// Shift of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// The body this collider is a shape of; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const { return pending_ ? builtRigidbody() : rigidbody_; }
    /// Whether this collider touches any collider whose object's layer is in `mask`. A trigger
    /// overlap counts only while a behaviour on one side hears trigger callbacks.
    bool isTouchingLayers(LayerMask mask = kAllLayers) const;
    /// Whether a linecast from `a` to `b` that sees `mask` would hit this collider: it is in the
    /// simulation, its object's layer is in the mask, it is no trigger or casts hit triggers, and
    /// the segment crosses one of its shapes. Tests its own shapes alone, so a caller that knows
    /// which collider it hit last time can ask again cheaply.
    bool crossedBy(Vec2 a, Vec2 b, LayerMask mask = kAllLayers) const;
    /// Whether its shapes are in the simulation now.
    bool inSimulation() const { return !fixtures_.empty(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// Adds this collider's shapes; called whenever the fixtures are (re)built.
    virtual void buildShapes(ShapeBuilder& shapes) const = 0;
    /// Derived setters call this after changing the shape: rebuilt before the next step.
    void shapeChanged();
    /// A circle's radius changed: resized in place so existing contacts stay. False when the
    /// collider has no single circle fixture (the caller rebuilds instead).
    bool resizeCircleInPlace(float localRadius);

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    /// attachedRigidbody() of a collider waiting to be built: builds what waits first.
    Rigidbody* builtRigidbody() const;
    /// Beside the PhysicsCallback bits of heardCallbacks(): collision stays are heard from some
    /// layers only (heardStayLayers_ says which).
    static constexpr uint8_t kStaysFromSomeLayers = 32;
    /// The callbacks the behaviours that hear this collider's contacts handle, now.
    uint8_t heardCallbacks() const;
    /// The layers whose collision stays those behaviours hear, now.
    uint32_t heardStayLayers() const;
    friend class Rigidbody;

    // Read for every contact after each step: they come right after the behaviour's own fields,
    // near the object pointer read with them.
    bool pending_ = false;          // waits in the world's build queue
    uint8_t heard_ = 0;             // the callbacks heard when the world last looked, as its fixtures hold it
    int layer_ = 0;                 // the layer the fixtures were filtered with
    uint32_t heardStayLayers_ = 0;  // the layers whose collision stays were heard then
    Rigidbody* rigidbody_ = nullptr;

    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    Vec2 offset_;

    PhysicsWorld* world_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;        // the body the fixtures are on
    b2Body* staticBody_ = nullptr;  // our own static body when no Rigidbody owns us
    // Kept by the world:
    size_t listIndex_ = SIZE_MAX;
    uint64_t syncedVersion_ = 0;
};

}  // namespace cc
