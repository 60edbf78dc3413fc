/*
 * Keeps one state per touching collider pair, fed by Box2D's begin and end events, and derives
 * start, stay and exit records from it. BeginContact and EndContact count the contacts of a pair,
 * so only the first one starts it and only the last one ends it or puts it in limbo. A second list
 * holds just the touching contacts whose stays are heard, and collectAfterStep walks that list
 * once the step is over. Filtering and hearing tests read the layer and callback bits that
 * filterFor packed into each fixture, so those must be current before the step.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace cc {

namespace {
constexpr size_t kPairBlockBytes = 256 * 1024;
}

// The arena starts on the set-aside block and falls back to the default memory resource once that
// is used up, so the reserved sizes are starting capacities and not limits.
ContactTracker::ContactTracker()
    : pairBlock_(std::make_unique<std::byte[]>(kPairBlockBytes)), pairArena_(pairBlock_.get(), kPairBlockBytes) {
    pairs_.reserve(1024);
    enters.reserve(256);
    stays.reserve(256);
    triggerStays.reserve(256);
    triggerExits.reserve(64);
    removalExits.reserve(64);
    limbo_.reserve(64);
    heardTouching_.reserve(1024);
    heardSlots_.reserve(1024);
}

static Handle handleOf(b2Fixture* f) { return unpackHandle(f->GetUserData().pointer); }

// Box2D may report the same two colliders in either order, so the smaller packed handle goes
// first: 7 and 3 give {3, 7}, just as 3 and 7 do.
ContactTracker::PairKey ContactTracker::keyOf(Handle a, Handle b) {
    uintptr_t pa = packHandle(a), pb = packHandle(b);
    return pa < pb ? PairKey{pa, pb} : PairKey{pb, pa};
}

// The category holds the layer as a plain number, not as a bit: layer 3 is stored as 3, not 8.
// Box2D's usual mask test would misread this; ShouldCollide takes its place.
b2Filter ContactTracker::filterFor(int layer, uint8_t heard) {
    b2Filter f;
    f.categoryBits = uint16_t(layer);
    f.maskBits = heard;
    return f;
}

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    if (!resolvePacked<Collider>(fa->GetUserData().pointer) || !resolvePacked<Collider>(fb->GetUserData().pointer))
        return false;
    const b2Filter& a = fa->GetFilterData();
    const b2Filter& b = fb->GetFilterData();
    if (Physics::getIgnoreLayerCollision(a.categoryBits, b.categoryBits)) return false;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    // Solid pairs pass whether or not anybody listens, since they still have to push each other
    // apart.
    return !trigger || ((a.maskBits | b.maskBits) & kTriggerCallbacks) != 0;
}

bool ContactTracker::heardByEither(b2Contact* contact, uint8_t callback) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (callback == kCollisionStay)
        return staysHeard(a, b->GetFilterData().categoryBits) || staysHeard(b, a->GetFilterData().categoryBits);
    return ((a->GetFilterData().maskBits | b->GetFilterData().maskBits) & callback) != 0;
}

bool ContactTracker::staysHeard(b2Fixture* f, int otherLayer) {
    uint16_t heard = f->GetFilterData().maskBits;
    if (!(heard & kCollisionStay)) return false;
    // Only a collider that hears stays from some layers is resolved to read its mask; the bits in
    // the fixture settle the other cases.
    if (!(heard & Collider::kStaysFromSomeLayers)) return true;
    const auto* c = resolvePacked<Collider>(f->GetUserData().pointer);
    return c && layerInMask(c->heardStayLayers_, otherLayer);
}

ContactTracker::ContactRecord ContactTracker::describe(b2Contact* contact, Handle a, Handle b) const {
    ContactRecord r;
    r.a = a;
    r.b = b;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    r.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < r.pointCount && i < 2; ++i) r.points[size_t(i)] = fromB2(wm.points[i]);
    r.normal = fromB2(wm.normal);
    // Without a contact point the centre of mass of a's body serves as the place to measure
    // velocity, and it is stored as the first point while pointCount stays 0.
    b2Vec2 p = r.pointCount > 0 ? wm.points[0] : ba->GetWorldCenter();
    if (r.pointCount == 0) r.points[0] = fromB2(p);
    r.relativeVelocity = fromB2(bb->GetLinearVelocityFromWorldPoint(p) - ba->GetLinearVelocityFromWorldPoint(p));
    return r;
}

bool ContactTracker::staysHeardFor(b2Contact* contact) {
    bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    return heardByEither(contact, sensor ? kTriggerStay : kCollisionStay);
}

void ContactTracker::listHeard(b2Contact* contact) {
    // The slot is the size before the push, which is the index the contact is about to get.
    heardSlots_.try_emplace(contact, heardTouching_.size());
    heardTouching_.push_back(contact);
}

void ContactTracker::unlistHeard(b2Contact* contact) {
    auto it = heardSlots_.find(contact);
    if (it == heardSlots_.end()) return;
    size_t slot = it->second;
    heardSlots_.erase(it);
    b2Contact* last = heardTouching_.back();
    heardTouching_.pop_back();
    // The last contact fills the gap: removing p from [p, q, r] gives [r, q], with r's slot set to
    // 0. If the removed contact was itself the last, the pop was enough, and going on would write
    // past the end and list it again.
    if (last == contact) return;
    heardTouching_[slot] = last;
    heardSlots_[last] = slot;
}

void ContactTracker::relistHeard() {
    heardTouching_.clear();
    heardSlots_.clear();
    // A refilter can change who hears a contact that goes on touching, with no begin or end event
    // to update the list, so it is rebuilt from the world's contacts.
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext())
        if (c->IsTouching() && staysHeardFor(c)) listHeard(c);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    ++touching_;
    if (staysHeardFor(contact)) listHeard(contact);
    Handle a = handleOf(contact->GetFixtureA()), b = handleOf(contact->GetFixtureB());
    auto [it, fresh] = pairs_.try_emplace(keyOf(a, b));
    PairState& s = it->second;
    if (fresh) {
        s.a = a;
        s.b = b;
        s.sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }
    // Tested before the count goes up. A body touching two edges of a chain raises it from 0 to 1,
    // a start, then from 1 to 2, no start. A pair back from limbo has count 0 but is no start
    // either.
    bool starts = s.touching == 0 && !s.limbo;
    ++s.touching;
    s.limbo = false;
    if (!starts) return;
    s.beganStep = step_;
    if (!s.sensor && heardByEither(contact, kCollisionEnter)) enters.push_back(describe(contact, a, b));
}

void ContactTracker::EndContact(b2Contact* contact) {
    --touching_;
    unlistHeard(contact);
    Handle a = handleOf(contact->GetFixtureA()), b = handleOf(contact->GetFixtureB());
    auto it = pairs_.find(keyOf(a, b));
    if (it == pairs_.end()) return;
    PairState& s = it->second;
    if (--s.touching > 0) return;
    // The world is locked while it steps. Contacts lost then have really ended, so limbo is only
    // for those lost outside the step.
    bool inStep = world_ && world_->IsLocked();
    if (!inStep && keepPairs_) {
        s.touching = 0;
        s.limbo = true;
        s.limboSince = step_;
        limbo_.push_back(it->first);
        return;
    }
    // Only trigger pairs leave an exit record; a solid pair ends silently.
    if (s.sensor) (inStep ? triggerExits : removalExits).push_back({s.a, s.b});
    pairs_.erase(it);
}

void ContactTracker::collectAfterStep() {
    // Only the touching contacts that a behaviour on either side listens to are looked at; most of
    // a course's contacts (props resting on the floor, parts inside a wide area, pairs whose boxes
    // merely overlap) have nobody, and walking Box2D's whole list costs a cache miss for each.
    for (size_t i = 0; i < heardTouching_.size(); ++i) {
        b2Contact* c = heardTouching_[i];
        Handle a = handleOf(c->GetFixtureA()), b = handleOf(c->GetFixtureB());
        auto it = pairs_.find(keyOf(a, b));
        if (it == pairs_.end()) continue;
        PairState& s = it->second;
        // A pair can have several contacts in the list, and this lets only the first one found
        // make a record in a step.
        if (s.seenStep == step_) continue;
        s.seenStep = step_;
        // A trigger pair gets a stay even in the step it began, while a solid pair gets only its
        // start in that step.
        if (s.sensor)
            triggerStays.push_back({a, b});
        else if (s.beganStep != step_)
            stays.push_back(describe(c, a, b));
    }
    // Box2D finds the contacts of a retyped body or a rebuilt shape again at the end of the next
    // step at the latest; a pair still missing after two steps has really ended.
    std::erase_if(limbo_, [this](const PairKey& key) {
        auto it = pairs_.find(key);
        // The key is stale if the pair was found again, or if another entry for the same key has
        // already ended it.
        if (it == pairs_.end() || !it->second.limbo) return true;
        // A pair put in limbo at step 10 is kept at step 11 and ends at step 12.
        if (step_ < it->second.limboSince + 2) return false;
        if (it->second.sensor) triggerExits.push_back({it->second.a, it->second.b});
        pairs_.erase(it);
        return true;
    });
}

void ContactTracker::clearRecords() {
    enters.clear();
    stays.clear();
    triggerStays.clear();
    triggerExits.clear();
    removalExits.clear();
}

}  // namespace cc
