/*
 * Builds a Box2D wheel joint from the suspension and motor settings and passes later changes on to
 * it. The fields hold the settings, so a setter also works while no joint is built: createJoint
 * reads them when one is made.
 */
#include "engine/physics/WheelJoint.h"

#include "engine/physics/detail/Box2DConvert.h"

namespace cc {

void WheelJoint::describe(TypeInfo<WheelJoint>& t) {
    t.inherit<Joint>()
        .field("suspension", &WheelJoint::suspension_)
        .field("useMotor", &WheelJoint::useMotor_)
        .field("motor", &WheelJoint::motor_);
}

b2Joint* WheelJoint::createJoint(const Frame& f) {
    b2WheelJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.connected;
    def.localAnchorA = f.own->GetLocalPoint(toB2(f.ownAnchor));
    def.localAnchorB = f.connected->GetLocalPoint(toB2(f.connectedAnchor));
    // The angle is a world direction at the moment of building: 90 degrees gives (0, 1).
    // GetLocalVector then fixes it in the own body, so the axis turns with that body afterwards.
    b2Vec2 axis(std::cos(suspension_.angle * kDegToRad), std::sin(suspension_.angle * kDegToRad));
    def.localAxisA = f.own->GetLocalVector(axis);
    def.collideConnected = f.collideConnected;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    // Stiffness and damping are worked out from the masses of both bodies, so the definition's
    // bodies must be set before this.
    b2LinearStiffness(def.stiffness, def.damping, suspension_.frequency, suspension_.dampingRatio, def.bodyA, def.bodyB);
    return f.world->CreateJoint(&def);
}

static b2WheelJoint* wheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }

void WheelJoint::setSuspension(JointSuspension s) {
    suspension_ = s;
    // Box2D takes the axis only when a joint is created, so a new angle needs a new joint.
    rebuild();
}

void WheelJoint::setUseMotor(bool on) {
    useMotor_ = on;
    if (b2Joint* j = box2dJoint()) {
        wheel(j)->EnableMotor(on);
        // Sleeping bodies are not solved, so the change would have no effect until something else
        // woke them.
        j->GetBodyA()->SetAwake(true);
        j->GetBodyB()->SetAwake(true);
    }
}

void WheelJoint::setMotor(JointMotor motor) {
    motor_ = motor;
    if (b2Joint* j = box2dJoint()) {
        wheel(j)->SetMotorSpeed(motor.motorSpeed * kDegToRad);
        wheel(j)->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

float WheelJoint::jointSpeed() const {
    b2Joint* j = builtJoint();
    return j ? wheel(j)->GetJointAngularSpeed() * kRadToDeg : 0;
}

float WheelJoint::jointTranslation() const {
    b2Joint* j = builtJoint();
    return j ? wheel(j)->GetJointTranslation() : 0;
}

}  // namespace cc
