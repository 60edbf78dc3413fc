#pragma once
// Handles: an index and a generation into one process-wide slot table. A handle whose slot has been
// freed (its object or behaviour destroyed) resolves to nothing, so references never dangle.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cc {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live slot
    bool operator==(const Handle&) const = default;
};

class HandleTable {
public:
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
