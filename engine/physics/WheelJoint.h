#pragma once
// A wheel: the joint sits on the chassis (its own body) and the connected body is the wheel, which
// spins freely about the anchor and rides on a spring along the suspension direction. The motor
// drives the wheel's spin relative to the chassis; positive speeds turn counter-clockwise.
#include "engine/physics/Joint.h"

namespace cc {

class WheelJoint : public Joint {
public:
    static void describe(TypeInfo<WheelJoint>& t);

    JointSuspension suspension() const { return suspension_; }
    void setSuspension(JointSuspension s);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    /// Speed in degrees per second and maximum torque; the on/off switch is separate.
    void setMotor(JointMotor motor);

    /// The wheel's spin relative to the chassis, degrees per second.
    float jointSpeed() const;
    /// How far the wheel has moved along the suspension from its rest place.
    float jointTranslation() const;

protected:
    b2Joint* createJoint(const Frame& frame) override;

private:
    JointSuspension suspension_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace cc
