#pragma once
// Small value types of the physics module shared by bodies, colliders, joints and casts.
#include <cstdint>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Math.h"

namespace cc {

class Collider;
class Rigidbody;

/// Dynamic bodies move under forces and contacts; kinematic ones move only by their velocity and
/// push dynamic ones; static ones never move.
enum class BodyType { Dynamic, Kinematic, Static };

/// How a force is applied: Force is accumulated and acts over the next physics step (the default);
/// Impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

/// A mask of layers: bit i stands for layer i.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

/// The nearest collider a line or ray met.
struct RaycastHit {
    Vec2 point;
    Vec2 normal;          // surface normal at the point, facing the ray
    float distance = 0;   // from the ray's origin
    float fraction = 0;   // of the cast length
    Collider* collider = nullptr;   // valid within the calling function
    Rigidbody* rigidbody = nullptr; // the collider's body, nullptr for static colliders
};

/// A joint motor: target speed in degrees per second and the torque it may use to get there.
struct JointMotor {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    static void describe(StructInfo<JointMotor>& s) {
        s.field("motorSpeed", &JointMotor::motorSpeed).field("maxMotorTorque", &JointMotor::maxMotorTorque);
    }
};

/// Hinge angle limits in degrees, relative to the pose the joint was made in.
struct JointAngleLimits {
    float min = 0;
    float max = 0;
    static void describe(StructInfo<JointAngleLimits>& s) {
        s.field("min", &JointAngleLimits::min).field("max", &JointAngleLimits::max);
    }
};

/// A wheel's spring: it moves along the world direction `angle` (degrees, 90 = up at creation).
struct JointSuspension {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90;
    static void describe(StructInfo<JointSuspension>& s) {
        s.field("dampingRatio", &JointSuspension::dampingRatio)
            .field("frequency", &JointSuspension::frequency)
            .field("angle", &JointSuspension::angle);
    }
};

}  // namespace cc
