/*
 * Ties a joint behaviour's settings to its Box2D joint through the physics world. Enabling or
 * rebuilding only queues the joint; the world makes it at a later flush by calling the derived
 * createJoint. Disabling, destroying and the destructor all go through unbuildJoint, which does
 * nothing for a joint neither queued nor built, so these calls may follow one another.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

namespace cc {

void Joint::describe(TypeInfo<Joint>& t) {
    t.field("connectedBody", &Joint::connectedBody_)
        .field("anchor", &Joint::anchor_)
        .field("connectedAnchor", &Joint::connectedAnchor_)
        .field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_)
        .field("enableCollision", &Joint::enableCollision_)
        .field("breakForce", &Joint::breakForce_)
        .field("breakTorque", &Joint::breakTorque_);
}

Joint::~Joint() {
    if (world_) world_->unbuildJoint(*this);
}

void Joint::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->markPending(*this);
}

void Joint::onDisable() {
    if (world_) world_->unbuildJoint(*this);
}

void Joint::onDestroy() {
    if (world_) world_->unbuildJoint(*this);
}

Rigidbody* Joint::connectedBody() const { return connectedBody_.get(); }

Rigidbody* Joint::attachedRigidbody() const { return gameObject().getBehaviour<Rigidbody>(); }

void Joint::rebuild() {
    // world_ is null until the first enable; before that, setters just store values for the first
    // build to read.
    if (!world_) return;
    world_->unbuildJoint(*this);
    // unbuildJoint has also dropped any queued entry, so the joint is queued afresh; a broken one
    // stays out.
    if (isActiveAndEnabled() && !broken_) world_->markPending(*this);
}

b2Joint* Joint::builtJoint() const {
    if (world_ && pending_) world_->flushPending();
    // Can still be null after the flush, for instance while a body is not built yet, so callers
    // check it.
    return joint_;
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    rebuild();
}

void Joint::setAnchor(Vec2 a) {
    anchor_ = a;
    rebuild();
}

void Joint::setConnectedAnchor(Vec2 a) {
    connectedAnchor_ = a;
    // Left on, the next build would overwrite the given anchor with one computed from `anchor`.
    autoConfigureConnectedAnchor_ = false;
    rebuild();
}

void Joint::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    rebuild();
}

void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    rebuild();
}

Vec2 Joint::reactionForce() const {
    b2Joint* j = builtJoint();
    // Box2D scales the step's impulse by the inverse time step: an impulse of 2 over 0.02 s reads
    // as 100 N.
    return j && world_ ? fromB2(j->GetReactionForce(1.0f / world_->lastStepDelta())) : Vec2{};
}

float Joint::reactionTorque() const {
    b2Joint* j = builtJoint();
    return j && world_ ? j->GetReactionTorque(1.0f / world_->lastStepDelta()) : 0;
}

}  // namespace cc
