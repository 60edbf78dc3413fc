#pragma once
// Listens to Box2D during and outside the step and only records: which collider pairs touch, the
// contact starts of this step (with the pre-solve relative velocity), trigger exits. After the step
// it lists the stays. Nothing here calls game code; CallbackDispatch delivers the records. Starts
// and stays are recorded only for pairs a behaviour on either side listens to.
//
// A trigger contact moves nothing, so a pair with a trigger is only made while a behaviour on
// either side hears trigger contacts; the world refilters a collider whose listeners change.
//
// Pairs are counted per collider pair, not per fixture, so an edge chain or a compound shape gives
// one start and one stay per step. A pair whose contacts Box2D drops only because we rebuilt a
// shape or switched a body's type is kept "in limbo" for two steps: if Box2D finds it again it is
// the same contact (no new start), otherwise it ends then.
// Engine-internal.
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/Box2DConvert.h"
#include "engine/scene/Behaviour.h"

namespace cc {

class Collider;

class ContactTracker : public b2ContactListener, public b2ContactFilter {
public:
    struct ContactRecord {
        Handle a, b;  // colliders; Box2D's fixture A and B
        std::array<Vec2, 2> points{};
        int pointCount = 0;
        Vec2 normal;       // from a towards b
        Vec2 relativeVelocity;  // b's point velocity minus a's
    };
    struct PairRecord {
        Handle a, b;
    };

    ContactTracker();

    /// The callbacks that hear trigger contacts.
    static constexpr uint8_t kTriggerCallbacks = kTriggerStay | kTriggerExit;
    /// What this filter and the records read of a fixture, kept in Box2D's own filter slot
    /// (nothing else reads it): the collider's layer, and the callbacks (PhysicsCallback bits) its
    /// listeners handled when the world last looked, before the step.
    static b2Filter filterFor(int layer, uint8_t heard);

    // Box2D callbacks.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void setWorld(b2World* world) { world_ = world; }
    /// Called before each step with the step's number.
    void beginStep(uint64_t step) { step_ = step; }
    /// After the step: stays, trigger stays and the pairs whose limbo ran out.
    void collectAfterStep();
    /// While set, pairs losing their last contact outside the step go to limbo instead of ending.
    void setKeepPairs(bool keep) { keepPairs_ = keep; }
    /// Lists again the touching contacts whose stays are heard; after the world refiltered colliders.
    void relistHeard();
    /// Forgets every record (scene unload).
    void clearRecords();
    /// Collider pairs that touch or wait in limbo.
    size_t pairCount() const { return pairs_.size(); }
    /// Box2D contacts that were touching after the last step (for the profile).
    size_t touchingCount() const { return touching_; }

    std::vector<ContactRecord> enters, stays;
    std::vector<PairRecord> triggerStays, triggerExits;
    /// Trigger exits caused by taking a collider or body out of the simulation outside the step;
    /// the world delivers them right after the operation.
    std::vector<PairRecord> removalExits;
    /// The exits being delivered, one list per nesting level of removals (an exit callback may take
    /// more things out); kept so that the next removal reuses their memory.
    std::deque<std::vector<PairRecord>> deliveringExits;

private:
    struct PairState {
        Handle a, b;
        int touching = 0;
        uint64_t beganStep = 0;
        uint64_t seenStep = 0;
        uint64_t limboSince = 0;
        bool sensor = false;
        bool limbo = false;
    };
    struct PairKey {
        uintptr_t lo, hi;  // packed collider handles, ordered
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const { return std::hash<uintptr_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
    };
    static PairKey keyOf(Handle a, Handle b);
    /// Whether a behaviour that may hear about either collider's contacts overrides the callback,
    /// as the world found before the step (no game code runs between then and the records).
    static bool heardByEither(b2Contact* contact, uint8_t callback);
    /// Whether the collision stays of the fixture's collider with one on `otherLayer` are heard.
    static bool staysHeard(b2Fixture* f, int otherLayer);
    /// Whether the stays of the contact (collision or trigger) are heard on either side.
    static bool staysHeardFor(b2Contact* contact);
    void listHeard(b2Contact* contact);
    void unlistHeard(b2Contact* contact);
    ContactRecord describe(b2Contact* contact, Handle a, Handle b) const;

    b2World* world_ = nullptr;
    // Pair nodes come from a pool that keeps what erased pairs gave back: contacts that begin and
    // end all through a round reuse memory instead of allocating per new pair. The pool draws on a
    // block set aside with the world, so a course's first contacts do not allocate either.
    std::unique_ptr<std::byte[]> pairBlock_;
    std::pmr::monotonic_buffer_resource pairArena_;
    std::pmr::unsynchronized_pool_resource pairMemory_{&pairArena_};
    std::pmr::unordered_map<PairKey, PairState, PairKeyHash> pairs_{&pairMemory_};
    std::vector<PairKey> limbo_;
    // The touching contacts whose stays somebody hears, kept as Box2D begins and ends them, with
    // each one's place in the list for removal in constant time.
    std::vector<b2Contact*> heardTouching_;
    std::pmr::unordered_map<b2Contact*, size_t> heardSlots_{&pairMemory_};
    uint64_t step_ = 0;
    size_t touching_ = 0;
    bool keepPairs_ = false;
};

}  // namespace cc
