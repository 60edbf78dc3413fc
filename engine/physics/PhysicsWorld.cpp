#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/CallbackDispatch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc {

namespace {

using Clock = std::chrono::steady_clock;
double secondsBetween(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

// Lists that know each member's position, for removal in constant time.
template <class T>
void PhysicsWorld::listAdd(std::vector<T*>& list, T& item) {
    item.listIndex_ = list.size();
    list.push_back(&item);
}

template <class T>
void PhysicsWorld::listRemove(std::vector<T*>& list, T& item) {
    size_t i = item.listIndex_;
    if (i >= list.size() || list[i] != &item) return;
    list[i] = list.back();
    list[i]->listIndex_ = i;
    list.pop_back();
    item.listIndex_ = SIZE_MAX;
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      tracker_(std::make_unique<ContactTracker>()),
      dispatch_(std::make_unique<CallbackDispatch>(engine)) {
    world_->SetContactListener(tracker_.get());
    world_->SetContactFilter(tracker_.get());
    tracker_->setWorld(world_.get());
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    seenMatrixVersion_ = Physics::matrixVersion();
    // Room for what a round adds as it goes (colliders built, parts breaking off), set aside now.
    colliders_.reserve(1024);
    staticColliders_.reserve(1024);
    pendingColliders_.reserve(64);
    flushingColliders_.reserve(64);  // the two lists trade places at each flush
    brokenJoints_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys the scene before its systems, so nothing should be left; if something
    // is, it must not touch the Box2D world after this.
    for (Rigidbody* rb : bodies_) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->listIndex_ = SIZE_MAX;
    }
    for (Collider* c : colliders_) {
        c->fixtures_.clear();
        c->body_ = c->staticBody_ = nullptr;
        c->rigidbody_ = nullptr;
        c->world_ = nullptr;
        c->listIndex_ = SIZE_MAX;
    }
    for (Collider* c : pendingColliders_) c->world_ = nullptr, c->pending_ = false;
    for (Joint* j : joints_) j->joint_ = nullptr, j->world_ = nullptr, j->listIndex_ = SIZE_MAX;
    for (Joint* j : pendingJoints_) j->world_ = nullptr, j->pending_ = false;
    world_->SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* w = engine.system<PhysicsWorld>()) return *w;
    return engine.addSystem<PhysicsWorld>(engine);
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

float PhysicsWorld::interpolationAlpha() const {
    return std::clamp(float(engine_.fixedStepFraction()), 0.0f, 1.0f);
}

void PhysicsWorld::frameBegin() { suppressCallbacks_ = false; }

void PhysicsWorld::sceneUnloading() {
    // The scene's objects are about to go; nobody should hear about contacts ending because of it.
    suppressCallbacks_ = true;
    tracker_->clearRecords();
    brokenJoints_.clear();
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::addBody(Rigidbody& rb) {
    listAdd(bodies_, rb);
    rb.depth_ = depthOf(rb.gameObject());
    rb.syncedVersion_ = rb.transform().version();
    depthDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    listRemove(bodies_, rb);
    std::erase(massDirty_, &rb);
}

void PhysicsWorld::markPending(Collider& c) {
    if (c.pending_) return;
    c.pending_ = true;
    pendingColliders_.push_back(&c);
}

void PhysicsWorld::markPending(Joint& j) {
    if (j.pending_) return;
    j.pending_ = true;
    pendingJoints_.push_back(&j);
}

void PhysicsWorld::markMassDirty(Rigidbody& rb) {
    if (std::find(massDirty_.begin(), massDirty_.end(), &rb) == massDirty_.end()) massDirty_.push_back(&rb);
}

void PhysicsWorld::removeCollider(Collider& c, bool keepPairs) {
    if (c.pending_) {
        std::erase(pendingColliders_, &c);
        c.pending_ = false;
    }
    if (c.body_) {
        tracker_->setKeepPairs(keepPairs);
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
        tracker_->setKeepPairs(false);
    }
    c.fixtures_.clear();
    if (c.staticBody_) {
        world_->DestroyBody(c.staticBody_);
        std::erase(staticColliders_, &c);
    }
    if (c.rigidbody_) markMassDirty(*c.rigidbody_);
    c.staticBody_ = nullptr;
    c.body_ = nullptr;
    c.rigidbody_ = nullptr;
    listRemove(colliders_, c);
}

void PhysicsWorld::unbuildJoint(Joint& j) {
    if (j.pending_) {
        std::erase(pendingJoints_, &j);
        j.pending_ = false;
    }
    if (!j.joint_) return;
    b2Body* a = j.joint_->GetBodyA();
    b2Body* b = j.joint_->GetBodyB();
    world_->DestroyJoint(j.joint_);
    a->SetAwake(true);
    b->SetAwake(true);
    j.joint_ = nullptr;
    listRemove(joints_, j);
}

void PhysicsWorld::detachJointsOf(b2Body* body) {
    // Box2D would destroy them with the body; we do it first so the Joint behaviours know, and
    // they come back if the body does.
    while (b2JointEdge* e = body->GetJointList()) {
        auto* j = resolvePacked<Joint>(e->joint->GetUserData().pointer);
        if (!j) {
            world_->DestroyJoint(e->joint);
            continue;
        }
        unbuildJoint(*j);
        if (j->isActiveAndEnabled() && !j->broken_) markPending(*j);
    }
}

void PhysicsWorld::detachCollidersOf(Rigidbody& rb) {
    std::vector<Collider*>& attached = detaching_;
    attached.clear();
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = resolvePacked<Collider>(f->GetUserData().pointer))
            if (std::find(attached.begin(), attached.end(), c) == attached.end()) attached.push_back(c);
    for (Collider* c : attached) {
        removeCollider(*c, false);
        if (c->isActiveAndEnabled()) markPending(*c);  // finds its new owner (or goes static) at the next flush
    }
}

void PhysicsWorld::removing(const std::function<void()>& op) {
    op();
    if (suppressCallbacks_) {
        tracker_->removalExits.clear();
        return;
    }
    if (removalDepth_ == tracker_->deliveringExits.size()) tracker_->deliveringExits.emplace_back();
    std::vector<ContactTracker::PairRecord>& exits = tracker_->deliveringExits[removalDepth_];
    exits.swap(tracker_->removalExits);
    ++removalDepth_;
    dispatch_->deliverTriggerExits(exits);  // empties the list, keeping its memory
    --removalDepth_;
}

void PhysicsWorld::keepingPairs(const std::function<void()>& op) {
    tracker_->setKeepPairs(true);
    op();
    tracker_->setKeepPairs(false);
}

// ---------------------------------------------------------------- building

Rigidbody* PhysicsWorld::ownerBodyOf(Collider& c) const {
    for (GameObject* o = &c.gameObject(); o; o = o->parent())
        if (auto* rb = o->getBehaviour<Rigidbody>())
            if (rb->body_ && !rb->removed_) return rb;
    return nullptr;
}

bool PhysicsWorld::buildCollider(Collider& c) {
    if (!c.isActiveAndEnabled()) return true;
    if (c.body_) {
        // A rebuild: contacts of the old shapes that the new ones still make carry on.
        removeCollider(c, true);
    }
    Rigidbody* rb = ownerBodyOf(c);
    b2Body* body;
    Vec2 framePos;
    float frameRot;
    if (rb) {
        body = rb->body_;
        framePos = rb->transform().position();
        frameRot = rb->transform().rotation();
    } else {
        framePos = c.transform().position();
        frameRot = c.transform().rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(framePos);
        def.angle = frameRot * kDegToRad;
        body = c.staticBody_ = world_->CreateBody(&def);
        staticColliders_.push_back(&c);
    }
    c.rigidbody_ = rb;
    c.layer_ = c.gameObject().layer();
    c.heard_ = c.heardCallbacks();
    c.heardStayLayers_ = c.heardStayLayers();
    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = c.density_;
    def.isSensor = c.isTrigger_;
    def.filter = ContactTracker::filterFor(c.layer_, c.heard_);
    ShapeBuilder shapes(c.gameObject(), framePos, frameRot, def);
    c.buildShapes(shapes);
    shapes.createOn(body, packHandle(c.handle()), c.fixtures_);
    c.body_ = body;
    c.syncedVersion_ = c.transform().version();
    listAdd(colliders_, c);
    if (rb) markMassDirty(*rb);
    return true;
}

bool PhysicsWorld::buildJoint(Joint& j) {
    if (!j.isActiveAndEnabled() || j.broken_) return true;
    Rigidbody* own = j.attachedRigidbody();
    if (!own || !own->body_) return false;  // waits for its body
    Rigidbody* other = j.connectedBody_.get();
    if (!other && j.connectedBody_.handle().generation != 0) return true;  // connected body is gone
    if (other && !other->body_) return false;
    if (other == own) {
        logError(j.gameObject().path() + ": a joint cannot connect a body to itself");
        return true;
    }
    teleportIfMoved(*own);
    if (other) teleportIfMoved(*other);
    Joint::Frame f;
    f.world = world_.get();
    f.own = own->body_;
    f.connected = other ? other->body_ : ground_;
    f.ownAnchor = j.transform().transformPoint(j.anchor_);
    if (j.autoConfigureConnectedAnchor_) {
        f.connectedAnchor = f.ownAnchor;
        j.connectedAnchor_ = other ? other->transform().inverseTransformPoint(f.ownAnchor) : f.ownAnchor;
    } else {
        f.connectedAnchor = other ? other->transform().transformPoint(j.connectedAnchor_) : j.connectedAnchor_;
    }
    f.collideConnected = j.enableCollision_;
    f.firstBuild = !j.everBuilt_;
    j.joint_ = j.createJoint(f);
    j.joint_->GetUserData().pointer = packHandle(j.handle());
    j.everBuilt_ = true;
    listAdd(joints_, j);
    return true;
}

void PhysicsWorld::flushPending() {
    if (pendingColliders_.empty() && pendingJoints_.empty() && massDirty_.empty()) return;
    std::vector<Collider*>& colliders = flushingColliders_;
    colliders.swap(pendingColliders_);
    for (Collider* c : colliders) c->pending_ = false;
    for (Collider* c : colliders)
        if (!buildCollider(*c)) markPending(*c);
    colliders.clear();
    for (Rigidbody* rb : massDirty_) rb->applyMass();
    massDirty_.clear();
    std::vector<Joint*>& joints = flushingJoints_;
    joints.swap(pendingJoints_);
    for (Joint* j : joints) j->pending_ = false;
    for (Joint* j : joints)
        if (!buildJoint(*j)) markPending(*j);
    joints.clear();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::teleportIfMoved(Rigidbody& rb) {
    uint64_t v = rb.transform().version();
    if (v == rb.syncedVersion_) return;
    rb.syncedVersion_ = v;
    Vec2 p = rb.transform().position();
    float r = rb.transform().rotation();
    rb.body_->SetTransform(toB2(p), r * kDegToRad);
    rb.body_->SetAwake(true);
    rb.previousPosition_ = p;
    rb.previousRotation_ = r;
    int d = depthOf(rb.gameObject());
    if (d != rb.depth_) {
        rb.depth_ = d;
        depthDirty_ = true;
    }
}

void PhysicsWorld::syncColliders() {
    bool matrixMoved = Physics::matrixVersion() != seenMatrixVersion_;
    if (matrixMoved || GameObject::layerChanges() != seenLayerChanges_ ||
        GameObject::listeningChanges() != seenListeningChanges_)
        refilterColliders(matrixMoved);
    for (size_t i = 0; i < staticColliders_.size(); ++i) {
        Collider& c = *staticColliders_[i];
        uint64_t v = c.transform().version();
        if (v == c.syncedVersion_) continue;
        c.syncedVersion_ = v;
        if (ownerBodyOf(c)) {
            markPending(c);  // moved under a body: becomes one of its shapes
            continue;
        }
        c.staticBody_->SetTransform(toB2(c.transform().position()), c.transform().rotation() * kDegToRad);
    }
}

void PhysicsWorld::refilterColliders(bool matrixMoved) {
    refilteredBodies_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        int layer = c.gameObject().layer();
        uint8_t heard = c.heardCallbacks();
        bool triggersHeardChanged = ((heard ^ c.heard_) & ContactTracker::kTriggerCallbacks) != 0;
        bool pairsChange = layer != c.layer_ || triggersHeardChanged ||
                           (matrixMoved && Physics::layerChangeVersion(c.layer_) > seenMatrixVersion_);
        c.heardStayLayers_ = c.heardStayLayers();
        if (!pairsChange && heard == c.heard_) continue;
        c.layer_ = layer;
        c.heard_ = heard;
        b2Filter filter = ContactTracker::filterFor(layer, heard);
        for (b2Fixture* f : c.fixtures_) f->SetFilterData(filter);  // refilters its contacts
        if (pairsChange && std::find(refilteredBodies_.begin(), refilteredBodies_.end(), c.body_) == refilteredBodies_.end())
            refilteredBodies_.push_back(c.body_);
    }
    // Re-placing a refiltered body where it is makes Box2D look for its pairs at the start of the
    // step, so contacts allowed again begin in this very step.
    for (b2Body* b : refilteredBodies_) b->SetTransform(b->GetPosition(), b->GetAngle());
    tracker_->relistHeard();
    seenMatrixVersion_ = Physics::matrixVersion();
    seenLayerChanges_ = GameObject::layerChanges();
    seenListeningChanges_ = GameObject::listeningChanges();
}

void PhysicsWorld::syncBeforeStep() {
    flushPending();
    syncColliders();
    flushPending();  // colliders that moved under a body
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_->IsEnabled()) continue;
        teleportIfMoved(*rb);
        rb->previousPosition_ = fromB2(rb->body_->GetPosition());
        rb->previousRotation_ = rb->body_->GetAngle() * kRadToDeg;
    }
    if (depthDirty_) sortBodiesByDepth();
}

void PhysicsWorld::sortBodiesByDepth() {
    // Stable and in place: the list is nearly in order already, and this sort needs no buffer.
    for (size_t i = 1; i < bodies_.size(); ++i) {
        Rigidbody* body = bodies_[i];
        size_t j = i;
        for (; j > 0 && bodies_[j - 1]->depth_ > body->depth_; --j) bodies_[j] = bodies_[j - 1];
        bodies_[j] = body;
    }
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->listIndex_ = i;
    depthDirty_ = false;
}

void PhysicsWorld::writeBackAfterStep() {
    // Parents first: a child's world pose is set after its parent moved. A sleeping root body did
    // not move; a body under another object is written every step, since its parent may have.
    for (Rigidbody* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        if (!b->IsAwake() && rb->depth_ == 0) continue;
        rb->transform().setPositionAndRotation(fromB2(b->GetPosition()), b->GetAngle() * kRadToDeg);
    }
    for (Rigidbody* rb : bodies_) rb->syncedVersion_ = rb->transform().version();
}

bool PhysicsWorld::overBreakLimits(const Joint& j, float invDt) {
    b2Joint* bj = j.joint_;
    if (!std::isfinite(j.breakForce_) && !std::isfinite(j.breakTorque_)) return false;
    float force = bj->GetReactionForce(invDt).Length();
    float torque = std::fabs(bj->GetReactionTorque(invDt));
    return force > j.breakForce_ || torque > j.breakTorque_;
}

// A rigid weld turned more than half a turn out of the pose it holds has torn. Past that point
// its position correction (which Box2D does not limit for welds) pulls the part round the long
// way, the other constraints on the part push back, and the part winds further at every step
// until its state is no longer finite. Whatever its break force, it gives way like a part that broke.
bool PhysicsWorld::tornWeld(b2Joint& bj) {
    if (bj.GetType() != e_weldJoint) return false;
    auto& weld = static_cast<b2WeldJoint&>(bj);
    if (weld.GetStiffness() > 0) return false;  // a soft weld bends by design
    float bend = bj.GetBodyB()->GetAngle() - bj.GetBodyA()->GetAngle() - weld.GetReferenceAngle();
    return std::fabs(bend) > b2_pi;
}

void PhysicsWorld::checkBreaks(float dt) {
    float invDt = 1.0f / dt;
    for (size_t i = 0; i < joints_.size();) {
        Joint& j = *joints_[i];
        b2Joint* bj = j.joint_;
        bool bothSimulated = bj->GetBodyA()->IsEnabled() && bj->GetBodyB()->IsEnabled();
        if (bothSimulated && (overBreakLimits(j, invDt) || tornWeld(*bj))) {
            j.broken_ = true;
            unbuildJoint(j);  // swaps another joint into slot i
            brokenJoints_.push_back(j.handle());
        } else {
            ++i;
        }
    }
}

namespace {

bool finiteState(const b2Body& b) {
    const b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(b.GetAngle()) && std::isfinite(v.x) &&
           std::isfinite(v.y) && std::isfinite(b.GetAngularVelocity());
}

}  // namespace

void PhysicsWorld::stopRunawayBodies() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& rb = *bodies_[i];
        if (!rb.body_->IsEnabled() || finiteState(*rb.body_)) continue;
        if (!runawayReported_) {
            logError("physics: the state of " + rb.gameObject().path() + " is no longer finite after step " +
                     std::to_string(stepCount_) + "; it and any other such body stop where they were");
            runawayReported_ = true;
        }
        stopRunaway(rb);
    }
}

// Back at its pose before the step, at rest and out of the simulation, with its joints broken (their
// impulses are no longer finite either, and they are heard as breaks), so that no transform, cast or
// partner sees the values.
void PhysicsWorld::stopRunaway(Rigidbody& rb) {
    b2Body* body = rb.body_;
    while (b2JointEdge* e = body->GetJointList()) {
        auto* j = resolvePacked<Joint>(e->joint->GetUserData().pointer);
        if (!j) {
            world_->DestroyJoint(e->joint);
            continue;
        }
        j->broken_ = true;
        unbuildJoint(*j);
        brokenJoints_.push_back(j->handle());
    }
    body->SetTransform(toB2(rb.previousPosition_), rb.previousRotation_ * kDegToRad);
    body->SetLinearVelocity(b2Vec2(0, 0));
    body->SetAngularVelocity(0);
    removing([body] { body->SetEnabled(false); });
}

void PhysicsWorld::fixedStep(float dt) {
    if (dt <= 0) return;
    Clock::time_point t0 = Clock::now();
    lastDt_ = dt;
    tracker_->beginStep(++stepCount_);
    syncBeforeStep();
    Clock::time_point t1 = Clock::now();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    Clock::time_point t2 = Clock::now();
    stopRunawayBodies();
    writeBackAfterStep();
    tracker_->collectAfterStep();
    checkBreaks(dt);
    Clock::time_point t3 = Clock::now();
    if (suppressCallbacks_) {
        tracker_->clearRecords();
        brokenJoints_.clear();
    } else {
        dispatch_->deliverStep(*tracker_, brokenJoints_);
    }
    Clock::time_point t4 = Clock::now();

    profile_.lastBox2dSeconds = secondsBetween(t1, t2);
    profile_.lastWrapperSeconds = secondsBetween(t0, t1) + secondsBetween(t2, t3);
    profile_.lastDispatchSeconds = secondsBetween(t3, t4);
    profile_.box2dSeconds += profile_.lastBox2dSeconds;
    profile_.wrapperSeconds += profile_.lastWrapperSeconds;
    profile_.dispatchSeconds += profile_.lastDispatchSeconds;
    profile_.contacts += tracker_->touchingCount();
    ++profile_.steps;
}

// ---------------------------------------------------------------- casts

std::optional<RaycastHit> PhysicsWorld::linecast(Vec2 a, Vec2 b, LayerMask mask) {
    flushPending();
    // A cast of no length, or from or to a point that is not finite (Box2D asserts on both), sees nothing.
    if (!((b - a).lengthSquared() >= 1e-12f) || !std::isfinite(a.x + a.y + b.x + b.y)) return std::nullopt;
    // Walks the broad phase itself rather than through b2World::RayCast, so that shapes the cast
    // does not see (other layers, triggers when casts skip them) are passed over before their
    // exact test: a cast down from the figure starts inside its own parts. While no object has
    // changed its layer since the colliders were last filtered, each fixture's filter holds its
    // object's layer, and the cast reads it there instead of from the object.
    struct Nearest {
        const b2BroadPhase* broadPhase;
        LayerMask mask;
        float length;
        bool filtersCurrent;
        std::optional<RaycastHit> hit;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            if (f->IsSensor() && !Physics::queriesHitTriggers) return input.maxFraction;  // not seen: go on
            if (filtersCurrent && !(mask >> f->GetFilterData().categoryBits & 1u)) return input.maxFraction;
            auto* c = resolvePacked<Collider>(f->GetUserData().pointer);
            if (!c || !(mask >> c->gameObject().layer() & 1u)) return input.maxFraction;
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
            b2Vec2 point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
            hit = RaycastHit{fromB2(point), fromB2(out.normal), out.fraction * length, out.fraction, c, c->attachedRigidbody()};
            return out.fraction;  // later reports are nearer
        }
    } nearest{&world_->GetContactManager().m_broadPhase, mask, (b - a).length(),
              GameObject::layerChanges() == seenLayerChanges_, std::nullopt};
    b2RayCastInput input;
    input.p1 = toB2(a);
    input.p2 = toB2(b);
    input.maxFraction = 1.0f;
    nearest.broadPhase->RayCast(&nearest, input);
    return nearest.hit;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    Vec2 d = direction.normalized();
    if (distance <= 0 || d.lengthSquared() == 0) return std::nullopt;
    return linecast(origin, origin + d * distance, mask);
}

}  // namespace cc
