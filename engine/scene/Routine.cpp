#include "engine/scene/Routine.h"

#include <cstddef>
#include <exception>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logError(std::string("routine failed: ") + e.what());
    }
}

namespace {
// Free lists of routine frames by size class (64-byte steps up to 4 KiB; larger frames use the heap).
// New blocks are cut from an arena set aside before the first scene loads, so even the first hit of
// a round starts its routines without touching the heap.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;
constexpr std::size_t kArenaBytes = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock*& freeList(std::size_t sizeClass) {
    static FreeBlock* lists[kClasses] = {};
    return lists[sizeClass];
}

struct Arena {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

Arena& arena() {
    static Arena a;
    return a;
}

void* cutFromArena(std::size_t bytes) {
    Arena& a = arena();
    if (std::size_t(a.end - a.next) < bytes) return nullptr;
    void* p = a.next;
    a.next += bytes;
    return p;
}

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every frame is a fresh heap block, so a use after a routine ended is caught.
std::size_t sizeClassOf(std::size_t) { return kClasses; }
#else
std::size_t sizeClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }
#endif
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t c = sizeClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    FreeBlock*& head = freeList(c);
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    if (void* p = cutFromArena(c * kClassBytes)) return p;
    return ::operator new(c * kClassBytes);
}

void Routine::reserveFrames() {
    Arena& a = arena();
    if (a.next || sizeClassOf(kClassBytes) >= kClasses) return;
    // Lives as long as the process: blocks cut from it are only ever put back on the free lists.
    static std::byte* block = static_cast<std::byte*>(::operator new(kArenaBytes));
    a.next = block;
    a.end = block + kArenaBytes;
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    std::size_t c = sizeClassOf(size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* block = static_cast<FreeBlock*>(p);
    block->next = freeList(c);
    freeList(c) = block;
}

static WaitAwaiter timed(WaitKind kind, float seconds) {
    Engine& e = Engine::current();
    double now = kind == WaitKind::ScaledSeconds ? e.time().time : e.time().realtime;
    return WaitAwaiter{WaitState{kind, now + seconds, {}}};
}

WaitAwaiter waitSeconds(float seconds) { return timed(WaitKind::ScaledSeconds, seconds); }
WaitAwaiter waitRealSeconds(float seconds) { return timed(WaitKind::RealSeconds, seconds); }
WaitAwaiter nextFrame() { return WaitAwaiter{WaitState{WaitKind::NextFrame, 0, {}}}; }
WaitAwaiter endOfFrame() { return WaitAwaiter{WaitState{WaitKind::EndOfFrame, 0, {}}}; }
WaitAwaiter nextFixedStep() { return WaitAwaiter{WaitState{WaitKind::FixedStep, 0, {}}}; }
WaitAwaiter waitUntil(std::function<bool()> condition) {
    return WaitAwaiter{WaitState{WaitKind::Until, 0, std::move(condition)}};
}

}  // namespace cc
