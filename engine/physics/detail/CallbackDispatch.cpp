/*
 * Turns the records of a physics step into calls on the behaviours of both sides. Contact and
 * trigger records go through toListenersOf once per side, which gathers the listeners as handles
 * and resolves them again just before each call; joint breaks follow the same pattern and end with
 * the joint destroyed. Because a callback can lead back into this class, each nesting level uses
 * its own scratch list, picked by depth_. That count must be raised before game code runs and
 * lowered after it.
 */
#include "engine/physics/detail/CallbackDispatch.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

namespace cc {

namespace {

// The cast is unchecked: the caller has to know that the handle names a T. A handle whose
// behaviour is gone gives null, which callers test.
template <class T>
T* resolveAs(Handle h) {
    return static_cast<T*>(static_cast<Behaviour*>(HandleTable::resolve(h)));
}

/// The active, enabled behaviours of the object whose class handles `callback` about a collider on
/// `otherLayer`.
void listEnabled(const GameObject& o, PhysicsCallback callback, int otherLayer, std::vector<Handle>& out) {
    if (!hearsAbout(o, callback, otherLayer)) return;
    o.forEachPhysicsListener([&](Behaviour& b) {
        if (b.hearsAbout(callback, otherLayer) && b.isActiveAndEnabled()) out.push_back(b.handle());
    });
}

// Describes the contact as seen from `ours`. The record's normal runs from a to b and its velocity
// is b's minus a's, so both flip when ours is a. With a floor as a, a box as b, normal (0, 1) and
// velocity (0, -5), the box gets those values and the floor gets (0, -1) and (0, 5).
Collision collisionFor(const ContactTracker::ContactRecord& r, Collider& ours, Collider& theirs, bool oursIsA) {
    Collision c;
    c.collider = &theirs;
    c.gameObject = &theirs.gameObject();
    c.rigidbody = theirs.attachedRigidbody();
    c.otherCollider = &ours;
    c.otherRigidbody = ours.attachedRigidbody();
    c.points = r.points;
    c.pointCount = r.pointCount;
    c.normal = oursIsA ? -r.normal : r.normal;
    c.relativeVelocity = oursIsA ? -r.relativeVelocity : r.relativeVelocity;
    return c;
}

}  // namespace

CallbackDispatch::CallbackDispatch(Engine& engine) : engine_(engine) {
    // Callbacks rarely nest deeper than a disable inside a disable.
    scratchPool_.resize(4);
    for (auto& list : scratchPool_) list.reserve(32);
    enters_.reserve(256);
    stays_.reserve(256);
    triggerStays_.reserve(256);
}

// A second call at the same depth returns the same list and clears it, so the caller must raise
// depth_ before anything that could ask for another.
std::vector<Handle>& CallbackDispatch::scratch() {
    if (scratchPool_.size() <= depth_) scratchPool_.resize(depth_ + 1);
    std::vector<Handle>& v = scratchPool_[depth_];
    v.clear();
    return v;
}

template <class Call>
void CallbackDispatch::toListenersOf(PhysicsCallback callback, Handle ours, Handle other, Call&& call) {
    auto* mine = resolveAs<Collider>(ours);
    if (!mine) return;
    Rigidbody* body = mine->attachedRigidbody();
    // A collider on a child object also reports to the object holding the body. When both are one
    // object it is listed once, or its behaviours would be called twice.
    bool bodyApart = body && &body->gameObject() != &mine->gameObject();
    if (!mine->gameObject().listensTo(callback) && !(bodyApart && body->gameObject().listensTo(callback))) return;
    auto* theirs = resolveAs<Collider>(other);
    if (!theirs) return;
    int otherLayer = theirs->gameObject().layer();
    std::vector<Handle>& listeners = scratch();
    listEnabled(mine->gameObject(), callback, otherLayer, listeners);
    if (bodyApart) listEnabled(body->gameObject(), callback, otherLayer, listeners);
    if (listeners.empty()) return;
    ++depth_;
    for (size_t i = 0; i < listeners.size(); ++i) {
        // From the second listener on, an earlier callback may have destroyed either collider.
        if (i > 0 && (!(mine = resolveAs<Collider>(ours)) || !(theirs = resolveAs<Collider>(other)))) break;
        auto* b = resolveAs<Behaviour>(listeners[i]);
        // A listener may have been destroyed or disabled by an earlier callback since it was
        // listed.
        if (b && b->isActiveAndEnabled()) call(*b, *mine, *theirs);
    }
    --depth_;
}

void CallbackDispatch::deliverContacts(const std::vector<ContactTracker::ContactRecord>& records, bool enter) {
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        auto send = [&](bool oursIsA) {
            toListenersOf(enter ? kCollisionEnter : kCollisionStay, oursIsA ? r.a : r.b, oursIsA ? r.b : r.a, [&](Behaviour& b, Collider& me, Collider& them) {
                Collision c = collisionFor(r, me, them, oursIsA);
                if (enter)
                    b.onCollisionEnter(c);
                else
                    b.onCollisionStay(c);
            });
        };
        // Side a hears first. If one of its callbacks destroys a collider of the pair, the second
        // send calls nobody.
        send(true);
        send(false);
    }
}

void CallbackDispatch::deliverTriggerStays(const std::vector<ContactTracker::PairRecord>& records) {
    for (const auto& r : records) {
        toListenersOf(kTriggerStay, r.a, r.b, [](Behaviour& b, Collider&, Collider& them) { b.onTriggerStay(them); });
        toListenersOf(kTriggerStay, r.b, r.a, [](Behaviour& b, Collider&, Collider& them) { b.onTriggerStay(them); });
    }
}

void CallbackDispatch::deliverTriggerExits(std::vector<ContactTracker::PairRecord>& exits) {
    // A callback may append more exits (it disabled something); they are delivered in this pass.
    for (size_t i = 0; i < exits.size(); ++i) {
        // A copy, because an append made by a callback can reallocate the vector and would leave a
        // reference dangling.
        ContactTracker::PairRecord r = exits[i];
        toListenersOf(kTriggerExit, r.a, r.b, [](Behaviour& b, Collider&, Collider& them) { b.onTriggerExit(them); });
        toListenersOf(kTriggerExit, r.b, r.a, [](Behaviour& b, Collider&, Collider& them) { b.onTriggerExit(them); });
    }
    exits.clear();
}

void CallbackDispatch::deliverJointBreaks(std::vector<Handle>& joints) {
    for (size_t i = 0; i < joints.size(); ++i) {
        Handle jh = joints[i];
        auto* joint = resolveAs<Joint>(jh);
        if (!joint) continue;
        std::vector<Handle>& listeners = scratch();
        // A joint break has no other collider, so layer 0 is passed for it.
        listEnabled(joint->gameObject(), kJointBreak, 0, listeners);
        ++depth_;
        for (size_t k = 0; k < listeners.size(); ++k) {
            auto* j = resolveAs<Joint>(jh);
            if (!j) break;
            auto* b = resolveAs<Behaviour>(listeners[k]);
            if (b && b->isActiveAndEnabled()) b->onJointBreak(*j);
        }
        --depth_;
        // The joint goes only after its listeners heard of the break, and also when it had none.
        // It is resolved once more because a callback may have destroyed it already.
        if (auto* j = resolveAs<Joint>(jh)) engine_.destroyImmediate(j);
    }
    joints.clear();
}

void CallbackDispatch::deliverStep(ContactTracker& t, std::vector<Handle>& brokenJoints) {
    // Swap the lists out first: callbacks may cause new records, which belong to the next delivery.
    // The lists swapped out are ours from then on, so both sets keep their capacity.
    enters_.swap(t.enters);
    stays_.swap(t.stays);
    triggerStays_.swap(t.triggerStays);
    deliverContacts(enters_, true);
    deliverContacts(stays_, false);
    deliverTriggerStays(triggerStays_);
    // Walked in place instead of swapped out, so exits appended to this list before or during the
    // call still go out in this pass.
    deliverTriggerExits(t.triggerExits);
    deliverJointBreaks(brokenJoints);
    // The next swap hands these lists to the tracker, which appends to them; records left here
    // would be delivered again.
    enters_.clear();
    stays_.clear();
    triggerStays_.clear();
}

}  // namespace cc
