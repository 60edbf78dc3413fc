#pragma once
// Handles: an index and a generation into one process-wide slot table. A handle whose slot has been
// freed (its object or behaviour destroyed) resolves to nothing, so references never dangle.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace cc {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live slot
    bool operator==(const Handle&) const = default;
};

/// How a handle fits in one unsigned integer of type Word (Box2D's user data is a uintptr_t): the
/// index in the high bits, the generation in the low ones. A 64-bit word holds both whole; a 32-bit
/// word holds 20 bits of index and 12 of generation, so there the table hands out no larger index
/// and its generations wrap at 12 bits.
template <class Word>
struct HandlePacking {
    static_assert(std::is_unsigned_v<Word> && (sizeof(Word) == 4 || sizeof(Word) == 8));
    static constexpr unsigned kGenerationBits = sizeof(Word) == 8 ? 32 : 12;
    static constexpr unsigned kIndexBits = sizeof(Word) == 8 ? 32 : 20;
    static_assert(kIndexBits + kGenerationBits == 8 * sizeof(Word));
    static constexpr uint32_t kMaxIndex = uint32_t((uint64_t(1) << kIndexBits) - 1);
    static constexpr uint32_t kMaxGeneration = uint32_t((uint64_t(1) << kGenerationBits) - 1);

    static constexpr Word pack(Handle h) { return Word(Word(h.index) << kGenerationBits) | Word(h.generation); }
    static constexpr Handle unpack(Word w) { return {uint32_t(w >> kGenerationBits), uint32_t(w & kMaxGeneration)}; }
};

/// Whether the largest index and generation the table hands out, and the smallest live handle,
/// come back whole from a Word.
template <class Word>
constexpr bool packingRoundTrips() {
    using P = HandlePacking<Word>;
    const Handle largest{P::kMaxIndex, P::kMaxGeneration}, smallest{0, 1};
    return P::unpack(P::pack(largest)) == largest && P::unpack(P::pack(smallest)) == smallest &&
           P::pack(largest) != P::pack(Handle{P::kMaxIndex, 1});
}
static_assert(packingRoundTrips<uint32_t>() && packingRoundTrips<uint64_t>());

/// The packing of this target's pointer-sized integers, which the handle table keeps within.
using PointerPacking = HandlePacking<uintptr_t>;
inline uintptr_t packHandle(Handle h) { return PointerPacking::pack(h); }
inline Handle unpackHandle(uintptr_t p) { return PointerPacking::unpack(p); }

class HandleTable {
public:
    /// A handle for `object`. Throws std::length_error once every index that packs into a pointer
    /// is live.
    static Handle acquire(void* object);
    static void release(Handle h);
    /// Makes room for `count` live handles, so objects made and destroyed mid-round do not grow the table.
    static void reserve(size_t count) {
        slots_.reserve(count);
        freeList_.reserve(count);
    }
    static void* resolve(Handle h) {
        if (h.generation == 0 || h.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[h.index];
        return slot.generation == h.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        void* object;
        uint32_t generation;
    };
    // Resolving is on every hot path (each callback, each reference read), so the table is an
    // inline static the compiler reaches without a call. Slot 0 is never handed out.
    static std::vector<Slot> slots_;
    static std::vector<uint32_t> freeList_;
};

inline std::vector<HandleTable::Slot> HandleTable::slots_{Slot{nullptr, 1}};
inline std::vector<uint32_t> HandleTable::freeList_;

class GameObject;
class Behaviour;
Handle handleOf(const GameObject* o);
Handle handleOf(const Behaviour* b);

/// A weak reference to an object or a behaviour. Reads as absent once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }
    Ref& operator=(T* target) {
        handle_ = target ? handleOf(target) : Handle{};
        return *this;
    }
    Ref& operator=(std::nullptr_t) { handle_ = {}; return *this; }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(resolveAs(HandleTable::resolve(handle_))); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    Handle handle() const { return handle_; }

private:
    static T* resolveAs(void* p);
    Handle handle_{};
};

/// The static `Instance` slot of a manager: empty once the object it named is gone.
template <class T>
using InstanceSlot = Ref<T>;

}  // namespace cc
