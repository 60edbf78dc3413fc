/*
 * Welds two bodies with a Box2D weld joint; the setters store their value and rebuild, so
 * createJoint is the one place where settings reach Box2D.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/detail/Box2DConvert.h"

namespace cc {

void FixedJoint::describe(TypeInfo<FixedJoint>& t) {
    t.inherit<Joint>().field("frequency", &FixedJoint::frequency_).field("dampingRatio", &FixedJoint::dampingRatio_);
}

b2Joint* FixedJoint::createJoint(const Frame& f) {
    b2WeldJointDef def;
    def.bodyA = f.connected;
    def.bodyB = f.own;
    def.localAnchorA = f.connected->GetLocalPoint(toB2(f.connectedAnchor));
    def.localAnchorB = f.own->GetLocalPoint(toB2(f.ownAnchor));
    // The current angle difference becomes the rest pose, on a rebuild too: own at 90 degrees and
    // connected at 30 are held 60 apart.
    def.referenceAngle = f.own->GetAngle() - f.connected->GetAngle();
    def.collideConnected = f.collideConnected;
    // At frequency 0 the definition keeps its zero stiffness and damping, which Box2D treats as
    // rigid, so dampingRatio_ has no effect then.
    if (frequency_ > 0) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    return f.world->CreateJoint(&def);
}

void FixedJoint::setFrequency(float hz) {
    frequency_ = hz;
    rebuild();
}

void FixedJoint::setDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    rebuild();
}

}  // namespace cc
