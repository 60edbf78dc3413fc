/*
 * Ties a Box2D body to an object's transform and keeps the settings in fields of its own, so they
 * can be changed before a body exists and are applied when createBody runs. The first enable makes
 * the body switched off, and updateSimulationState then turns it on or off from the enabled state,
 * simulated_ and removed_. Disabling keeps the body; destroyBody gives it up. Both run inside the
 * world's removing, which delivers the trigger exits they cause. Reads that depend on built
 * colliders flush the world's pending work first.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace cc {

namespace {
b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody::describe(TypeInfo<Rigidbody>& t) {
    t.enumField("bodyType", &Rigidbody::bodyType_, {"Dynamic", "Kinematic", "Static"})
        .field("mass", &Rigidbody::mass_)
        .field("useAutoMass", &Rigidbody::useAutoMass_)
        .field("inertia", &Rigidbody::inertia_)
        .field("gravityScale", &Rigidbody::gravityScale_)
        .field("linearDrag", &Rigidbody::linearDrag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("freezeRotation", &Rigidbody::freezeRotation_)
        .field("continuous", &Rigidbody::continuous_)
        .field("simulated", &Rigidbody::simulated_);
}

Rigidbody::~Rigidbody() { destroyBody(); }

void Rigidbody::onEnable() {
    if (!body_) createBody();
    updateSimulationState();
}

void Rigidbody::onDisable() { updateSimulationState(); }

void Rigidbody::onDestroy() {
    // From here on updateSimulationState works out "off", whatever simulated_ and the enabled
    // state say.
    removed_ = true;
    destroyBody();
}

void Rigidbody::createBody() {
    world_ = &PhysicsWorld::of(engine());
    b2BodyDef def;
    def.type = toB2(bodyType_);
    def.position = cc::toB2(transform().position());
    def.angle = transform().rotation() * kDegToRad;
    def.enabled = false;  // updateSimulationState decides
    // A packed handle, not a pointer, so a lookup can find that the object is gone.
    def.userData.pointer = packHandle(handle());
    body_ = world_->box2d().CreateBody(&def);
    // Both ends of the interpolation start at the same pose, so the first drawn frame does not
    // sweep in from the origin.
    previousPosition_ = transform().position();
    previousRotation_ = transform().rotation();
    applySettings();
    world_->addBody(*this);
    // Mass depends on the fixtures, which may still be waiting to be built, so it is left to the
    // next flush.
    world_->markMassDirty(*this);
}

void Rigidbody::destroyBody() {
    if (!body_ || !world_) return;
    // Joints and colliders are detached first because DestroyBody frees the joints and fixtures
    // still attached, which would leave their behaviours holding dead pointers.
    world_->removing([this] {
        world_->detachJointsOf(body_);
        world_->detachCollidersOf(*this);
        world_->removeBody(*this);
        world_->box2d().DestroyBody(body_);
    });
    body_ = nullptr;
}

bool Rigidbody::inSimulation() const { return body_ && body_->IsEnabled(); }

void Rigidbody::updateSimulationState() {
    if (!body_) return;
    bool on = isActiveAndEnabled() && simulated_ && !removed_;
    // Acts on a change only, so it can be called after anything that might affect the result.
    if (on == body_->IsEnabled()) return;
    if (on) {
        // Back where the transform is now; whatever moved it while we were out counts as a teleport.
        body_->SetTransform(cc::toB2(transform().position()), transform().rotation() * kDegToRad);
        // Enabling puts the fixtures into the broad phase at the body's current pose, so
        // SetTransform has to come before it.
        body_->SetEnabled(true);
        previousPosition_ = transform().position();
        previousRotation_ = transform().rotation();
        syncedVersion_ = transform().version();
        // Colliders below that were left without a body (or on an outer one) now belong here.
        std::vector<Collider*>& below = world_->colliderScratch();
        gameObject().getBehavioursInChildren(below);
        // Only colliders whose recorded body differs from their present owner are queued; the
        // others keep their fixtures.
        for (Collider* c : below)
            if (c->isActiveAndEnabled() && c->rigidbody_ != world_->ownerBodyOf(*c)) world_->markPending(*c);
    } else {
        world_->removing([this] { body_->SetEnabled(false); });
    }
}

// Needs an existing body. SetFixedRotation can recompute the mass from the fixtures, so overrides
// have to be applied after this.
void Rigidbody::applySettings() {
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(linearDrag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetBullet(continuous_);
}

// Box2D states inertia about the body origin, so it is moved to the centre of mass, adjusted there
// and moved back. With shapes of mass 2, central inertia 0.5 and a centre 1 unit from the origin,
// a set mass of 6 gives 0.5 * (6 / 2) = 1.5, stored as 1.5 + 6 * 1 = 7.5.
void Rigidbody::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures; otherwise an inertia zeroed by an earlier freeze could not
    // be scaled back up.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float shapesMass = md.mass;
    float centreInertia = md.I - md.mass * b2Dot(md.center, md.center);
    if (!useAutoMass_) {
        // SetMassData turns a mass of zero or less into 1, so a tiny positive mass is passed
        // instead.
        float m = mass_ > 0 ? mass_ : 0.0001f;
        centreInertia = shapesMass > 0 ? centreInertia * (m / shapesMass) : 0;
        md.mass = m;
    }
    // A set inertia replaces the scaled one, and a frozen rotation overrides both. Negative means
    // no inertia was set.
    if (inertia_ >= 0) centreInertia = inertia_;
    if (freezeRotation_) centreInertia = 0;
    md.I = centreInertia + md.mass * b2Dot(md.center, md.center);
    body_->SetMassData(&md);
}

void Rigidbody::setBodyType(BodyType type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    // Box2D drops a retyped body's contacts and finds them again; they are the same contacts.
    world_->keepingPairs([this] { body_->SetType(toB2(bodyType_)); });
    // SetType recomputes the mass from the fixtures, which drops any set mass or inertia.
    applyMass();
}

Vec2 Rigidbody::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : Vec2{}; }
void Rigidbody::setVelocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity(cc::toB2(v));
}
float Rigidbody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0; }
void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
Vec2 Rigidbody::pointVelocity(Vec2 worldPoint) const {
    return body_ ? fromB2(body_->GetLinearVelocityFromWorldPoint(cc::toB2(worldPoint))) : Vec2{};
}

// Without a dynamic body this reports the set mass, or 0 when the mass comes from the shapes.
float Rigidbody::mass() const {
    if (world_) world_->flushPending();
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    return useAutoMass_ ? 0 : mass_;
}
void Rigidbody::setMass(float kilograms) {
    mass_ = kilograms;
    // applyMass ignores mass_ while automatic mass is on.
    useAutoMass_ = false;
    applyMass();
}
void Rigidbody::setUseAutoMass(bool on) {
    useAutoMass_ = on;
    applyMass();
}
float Rigidbody::inertia() const {
    if (world_) world_->flushPending();
    if (!body_ || body_->GetType() != b2_dynamicBody) return inertia_ >= 0 ? inertia_ : 0;
    b2Vec2 c = body_->GetLocalCenter();
    // Undoes the shift to the origin made in applyMass: 7.5 - 6 * 1 = 1.5.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}
void Rigidbody::setInertia(float value) {
    // Clamped because a negative value would mean "not set"; resetInertia is the way back to that.
    inertia_ = value < 0 ? 0 : value;
    applyMass();
}
void Rigidbody::resetInertia() {
    inertia_ = -1;
    applyMass();
}
Vec2 Rigidbody::worldCenterOfMass() const {
    if (world_) world_->flushPending();
    return body_ ? fromB2(body_->GetWorldCenter()) : transform().position();
}

void Rigidbody::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}
void Rigidbody::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}
void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}
void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
    // Changing the fixed rotation flag makes Box2D recompute the mass from the fixtures, so the
    // overrides go back on.
    applyMass();
}
void Rigidbody::setContinuous(bool on) {
    continuous_ = on;
    if (body_) body_->SetBullet(on);
}
void Rigidbody::setSimulated(bool on) {
    simulated_ = on;
    updateSimulationState();
}

// An impulse changes the velocity at once, while a force acts over the next step. On a 2 kg body,
// an impulse of 10 adds 5 m/s; a force of 10 over a 0.02 s step adds 0.1 m/s. Either one wakes the
// body.
void Rigidbody::addForce(Vec2 force, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter(cc::toB2(force), true);
    else
        body_->ApplyForceToCenter(cc::toB2(force), true);
}

void Rigidbody::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulse(cc::toB2(force), cc::toB2(worldPoint), true);
    else
        body_->ApplyForce(cc::toB2(force), cc::toB2(worldPoint), true);
}

void Rigidbody::addTorque(float torque, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Reads the body, which can differ from a transform moved by game code until the next step
// teleports it.
Vec2 Rigidbody::position() const { return body_ ? fromB2(body_->GetPosition()) : transform().position(); }
float Rigidbody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

Vec2 Rigidbody::interpolatedPosition(float alpha) const { return Vec2::lerp(previousPosition_, position(), alpha); }
// Blends plain degrees without wrapping, as Box2D angles keep counting past a full turn: from 350
// to 370 at alpha 0.5 gives 360.
float Rigidbody::interpolatedRotation(float alpha) const {
    return previousRotation_ + (rotation() - previousRotation_) * alpha;
}

bool Rigidbody::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody::isTouchingLayers(LayerMask mask) const {
    if (world_) world_->flushPending();
    if (!body_) return false;
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // Box2D lists a contact once the bounding boxes overlap, before the shapes need touch.
        if (!c->IsTouching()) continue;
        // This body may be on either side of the contact.
        b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
        auto* oc = resolvePacked<Collider>(other->GetUserData().pointer);
        // The shift binds tighter than the &, so this tests the layer's own bit: mask 8 matches
        // layer 3. A collider that no longer resolves is passed over.
        if (oc && (mask >> oc->gameObject().layer() & 1u)) return true;
    }
    return false;
}

}  // namespace cc
