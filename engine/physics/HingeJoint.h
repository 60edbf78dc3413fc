#pragma once
// A hinge (revolute joint): the own body turns about the anchor relative to the connected body.
// The joint angle is the own body's rotation relative to the connected body, in degrees, zero in
// the pose the joint was first made in; limits bound it.
#include "engine/physics/Joint.h"

namespace cc {

class HingeJoint : public Joint {
public:
    static void describe(TypeInfo<HingeJoint>& t);

    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointAngleLimits limits() const { return limits_; }
    /// Takes effect at once, also while the joint is moving (min is clamped to max).
    void setLimits(JointAngleLimits limits);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    void setMotor(JointMotor motor);

    /// Current angle and angular speed (degrees, degrees per second).
    float jointAngle() const;
    float jointSpeed() const;
    /// The relative rotation of the bodies when the joint was first made (degrees).
    float referenceAngle() const { return referenceAngle_; }

protected:
    b2Joint* createJoint(const Frame& frame) override;

private:
    bool useLimits_ = false;
    JointAngleLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
    float referenceAngle_ = 0;
};

}  // namespace cc
