#pragma once
// Delivers the records of a physics step to behaviours, after the step, in a fixed order:
// collision enter, collision stay, trigger stay, trigger exit, joint break.
//
// A record names colliders by handle; each is resolved again before every single callback, so a
// callback that destroys or disables anything only makes later records about it skip. The
// behaviours of an object are listed before its first callback runs: one added by a callback hears
// from the next record on. Delivery may nest (a callback that disables a collider hears its trigger
// exits at once).
// Engine-internal.
#include <deque>
#include <vector>

#include "engine/physics/detail/ContactTracker.h"
#include "engine/scene/Behaviour.h"

namespace cc {

class Behaviour;
class Collider;
class Engine;

class CallbackDispatch {
public:
    explicit CallbackDispatch(Engine& engine);

    void deliverStep(ContactTracker& tracker, std::vector<Handle>& brokenJoints);
    void deliverTriggerExits(std::vector<ContactTracker::PairRecord>& exits);

private:
    template <class Call>
    void toListenersOf(PhysicsCallback callback, Handle ours, Handle other, Call&& call);
    void deliverContacts(const std::vector<ContactTracker::ContactRecord>& records, bool enter);
    void deliverTriggerStays(const std::vector<ContactTracker::PairRecord>& records);
    void deliverJointBreaks(std::vector<Handle>& joints);
    std::vector<Handle>& scratch();

    Engine& engine_;
    // One list per nesting depth. A deque, so a callback that nests deeper (it deactivates an
    // object and trigger exits go out at once) never moves the list an outer level is walking.
    std::deque<std::vector<Handle>> scratchPool_;
    std::vector<ContactTracker::ContactRecord> enters_, stays_;  // the step's records while delivered
    std::vector<ContactTracker::PairRecord> triggerStays_;
    size_t depth_ = 0;
};

}  // namespace cc
