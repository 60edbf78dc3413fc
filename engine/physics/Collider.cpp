/*
 * Links a component to its Box2D fixtures and keeps them in step with its settings. Enabling or
 * changing the shape only marks the collider as pending in the PhysicsWorld, and the queries flush
 * pending work before they look at fixtures. Friction, bounciness and density are written straight
 * to the live fixtures, while a trigger change takes the collider out and marks it again. world_
 * is null until the first enable, which is why the methods test it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

namespace cc {

void Collider::describe(TypeInfo<Collider>& t) {
    t.field("isTrigger", &Collider::isTrigger_)
        .field("friction", &Collider::friction_)
        .field("bounciness", &Collider::bounciness_)
        .field("density", &Collider::density_)
        .field("offset", &Collider::offset_);
}

Collider::~Collider() {
    if (world_) world_->removeCollider(*this, false);
}

void Collider::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->markPending(*this);
}

void Collider::onDisable() {
    if (world_) world_->removing([this] { world_->removeCollider(*this, false); });
}

void Collider::onDestroy() {
    if (world_) world_->removeCollider(*this, false);
}

void Collider::shapeChanged() {
    if (world_ && isActiveAndEnabled()) world_->markPending(*this);
}

void Collider::setTrigger(bool trigger) {
    // Setting the same value must not end and restart the contacts, as the removal below would.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (!world_ || !inSimulation()) return;
    // Its contacts change kind: the old ones end (trigger exits are sent) and new ones start.
    world_->removing([this] { world_->removeCollider(*this, false); });
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
    // Box2D mixes friction when a contact is made; existing contacts keep the old mix.
    for (b2Fixture* f : fixtures_)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) e->contact->ResetFriction();
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
    // The mixed restitution is also stored in the contact, so existing ones are reset. The list
    // belongs to the whole body, hence the test for contacts that involve this fixture.
    for (b2Fixture* f : fixtures_)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) e->contact->ResetRestitution();
}

void Collider::setDensity(float density) {
    density_ = density;
    for (b2Fixture* f : fixtures_) f->SetDensity(density);
    // SetDensity leaves the body's mass as it was, so the mass has to be marked for recomputing.
    if (rigidbody_ && world_) world_->markMassDirty(*rigidbody_);
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

Rigidbody* Collider::builtRigidbody() const {
    // Pending builds are flushed first, so the body returned is not left over from before them.
    if (world_) world_->flushPending();
    return rigidbody_;
}

uint8_t Collider::heardCallbacks() const {
    uint8_t heard = gameObject().listening();
    const Rigidbody* body = rigidbody_;
    // The rigidbody may sit on another object, whose callbacks then count as well. The result is
    // the union of both.
    if (body && &body->gameObject() != &gameObject()) heard |= body->gameObject().listening();
    if ((heard & kCollisionStay) && heardStayLayers() != kAllLayers) heard |= kStaysFromSomeLayers;
    return heard;
}

uint32_t Collider::heardStayLayers() const {
    // An object that doesn't listen for stays adds no layers. If the two masks are 0b0011 and
    // 0b0100, the result is 0b0111.
    uint32_t layers = gameObject().listensTo(kCollisionStay) ? gameObject().collisionStayLayers() : 0;
    const Rigidbody* body = rigidbody_;
    if (body && &body->gameObject() != &gameObject() && body->gameObject().listensTo(kCollisionStay))
        layers |= body->gameObject().collisionStayLayers();
    return layers;
}

bool Collider::crossedBy(Vec2 a, Vec2 b, LayerMask mask) const {
    if (pending_ && world_) world_->flushPending();
    if (!layerInMask(mask, gameObject().layer()) || (isTrigger_ && !Physics::queriesHitTriggers)) return false;
    if ((b - a).lengthSquared() < 1e-12f) return false;  // a linecast that short sees nothing
    b2RayCastInput input;
    input.p1 = toB2(a);
    input.p2 = toB2(b);
    // A fraction of 1 ends the ray at b, so shapes beyond it are not hit.
    input.maxFraction = 1.0f;
    b2RayCastOutput out;
    for (b2Fixture* f : fixtures_)
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (f->RayCast(&out, input, child)) return true;
    return false;
}

bool Collider::isTouchingLayers(LayerMask mask) const {
    if (pending_ && world_) world_->flushPending();
    for (b2Fixture* f : fixtures_)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            // Box2D keeps a contact as soon as the bounding boxes overlap; only a touching one
            // means that the shapes meet.
            if (!c->IsTouching()) continue;
            // The body's list also holds contacts of its other fixtures. Those give nullptr here
            // and are skipped.
            b2Fixture* other = c->GetFixtureA() == f ? c->GetFixtureB() : c->GetFixtureB() == f ? c->GetFixtureA() : nullptr;
            if (!other) continue;
            auto* oc = resolvePacked<Collider>(other->GetUserData().pointer);
            // The shift binds before the &: for layer 3, mask 0b1000 shifted right by 3 leaves 1,
            // a match.
            if (oc && (mask >> oc->gameObject().layer() & 1u)) return true;
        }
    return false;
}

bool Collider::resizeCircleInPlace(float localRadius) {
    // False tells the caller to rebuild instead: nothing is built yet, or the shape is not one
    // single circle. The type test is also what makes the cast below valid.
    if (fixtures_.size() != 1 || fixtures_[0]->GetType() != b2Shape::e_circle || !world_) return false;
    world_->keepingPairs([&] {
        b2Fixture* f = fixtures_[0];
        auto* circle = static_cast<b2CircleShape*>(f->GetShape());
        Vec2 s = gameObject().transform().lossyScale();
        // A local radius of 0.5 under scale (2, -3) becomes 1.5; the slop is the floor that keeps
        // a zero radius or scale from collapsing the circle.
        circle->m_radius = std::max(localRadius * std::max(std::fabs(s.x), std::fabs(s.y)), b2_linearSlop);
        // Re-placing the body at its own pose refreshes the broad-phase box of the grown shape,
        // so new overlaps are found in the next step; existing contacts simply see the new size.
        b2Body* body = f->GetBody();
        body->SetTransform(body->GetPosition(), body->GetAngle());
        // Sleeping bodies under the grown circle must wake, or Box2D leaves them overlapping.
        struct Wake : b2QueryCallback {
            bool ReportFixture(b2Fixture* fixture) override {
                fixture->GetBody()->SetAwake(true);
                // Returning true continues the query, so every fixture whose box overlaps gets its
                // body woken, not just the first.
                return true;
            }
        } wake;
        b2AABB box;
        circle->ComputeAABB(&box, body->GetTransform(), 0);
        world_->box2d().QueryAABB(&wake, box);
    });
    // The mass follows from the circle's area, so a new radius makes the old value stale.
    if (rigidbody_) world_->markMassDirty(*rigidbody_);
    return true;
}

}  // namespace cc
