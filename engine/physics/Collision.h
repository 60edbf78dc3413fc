#pragma once
// What a behaviour hears about a contact: handed to onCollisionEnter / onCollisionStay after the
// physics step that found it. The pointers are valid for the duration of the callback only; keep a
// Ref if you need the other side later.
#include <array>

#include "engine/scene/Math.h"

namespace cc {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    /// The other side of the contact.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    /// The other side's body; nullptr when the other collider has no rigid body (static ground).
    Rigidbody* rigidbody = nullptr;
    /// Our own collider and body in this contact.
    Collider* otherCollider = nullptr;
    Rigidbody* otherRigidbody = nullptr;

    /// Contact points in world space (a polygon resting on an edge has two).
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    /// Unit normal pointing from the other collider towards ours (the way we get pushed).
    Vec2 normal;
    /// Velocity of our body at the first contact point minus the other body's there. For a contact
    /// start it is taken before the solver resolved the impact, so a box landing at 5 m/s reports 5.
    Vec2 relativeVelocity;

    /// The first contact point (the body's position when the contact has no points).
    Vec2 firstPoint() const { return points[0]; }
};

}  // namespace cc
