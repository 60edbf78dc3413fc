/*
 * Drives a Box2D revolute joint, converting between the degrees game code uses and the radians
 * Box2D works in. createJoint applies all stored settings, while each setter stores its value and
 * also pushes it into the live joint if there is one, so no rebuild is needed. The angle and speed
 * reads go through builtJoint() instead, which flushes a queued build first, and give 0 when there
 * is still no joint.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

#include "engine/physics/detail/Box2DConvert.h"

namespace cc {

void HingeJoint::describe(TypeInfo<HingeJoint>& t) {
    t.inherit<Joint>()
        .field("useLimits", &HingeJoint::useLimits_)
        .field("limits", &HingeJoint::limits_)
        .field("useMotor", &HingeJoint::useMotor_)
        .field("motor", &HingeJoint::motor_);
}

b2Joint* HingeJoint::createJoint(const Frame& f) {
    b2RevoluteJointDef def;
    def.bodyA = f.connected;
    def.bodyB = f.own;
    def.localAnchorA = f.connected->GetLocalPoint(toB2(f.connectedAnchor));
    def.localAnchorB = f.own->GetLocalPoint(toB2(f.ownAnchor));
    // Taken once and kept, so angles and limits still count from the first pose after a rebuild:
    // first made 10 degrees apart and rebuilt at 40, the joint reads 30, not 0.
    if (f.firstBuild) referenceAngle_ = (f.own->GetAngle() - f.connected->GetAngle()) * kRadToDeg;
    def.referenceAngle = referenceAngle_ * kDegToRad;
    def.collideConnected = f.collideConnected;
    def.enableLimit = useLimits_;
    // Box2D needs lower <= upper, so min is capped at max: limits of 30 and 10 become 10 and 10.
    def.lowerAngle = std::min(limits_.min, limits_.max) * kDegToRad;
    def.upperAngle = limits_.max * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    return f.world->CreateJoint(&def);
}

// The cast is unchecked; it holds because createJoint makes nothing but revolute joints.
static b2RevoluteJoint* revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }

void HingeJoint::setUseLimits(bool on) {
    useLimits_ = on;
    if (b2Joint* j = box2dJoint()) revolute(j)->EnableLimit(on);
}

void HingeJoint::setLimits(JointAngleLimits limits) {
    limits_ = limits;
    if (b2Joint* j = box2dJoint()) {
        revolute(j)->SetLimits(std::min(limits.min, limits.max) * kDegToRad, limits.max * kDegToRad);
        // Box2D does not solve sleeping bodies, so both are woken to let the new limits act.
        j->GetBodyA()->SetAwake(true);
        j->GetBodyB()->SetAwake(true);
    }
}

void HingeJoint::setUseMotor(bool on) {
    useMotor_ = on;
    if (b2Joint* j = box2dJoint()) revolute(j)->EnableMotor(on);
}

void HingeJoint::setMotor(JointMotor motor) {
    motor_ = motor;
    if (b2Joint* j = box2dJoint()) {
        revolute(j)->SetMotorSpeed(motor.motorSpeed * kDegToRad);
        revolute(j)->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

float HingeJoint::jointAngle() const {
    b2Joint* j = builtJoint();
    return j ? revolute(j)->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint::jointSpeed() const {
    b2Joint* j = builtJoint();
    return j ? revolute(j)->GetJointSpeed() * kRadToDeg : 0;
}

}  // namespace cc
