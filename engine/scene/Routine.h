#pragma once
// Routines: C++20 coroutines owned by a behaviour. A routine runs until its first wait when it is
// started, then the frame loop resumes it when its wait is over. Stopping it (by handle, by
// deactivating the owner's object or by destroying the owner) destroys its frame; a routine that
// stops itself while running is destroyed once it next suspends.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace cc {

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // scaled or real clock value to reach
    std::function<bool()> condition;  // for Until
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Routine frames come from a pool of reused blocks, so starting routines during a round
        // (on every hit, say) does not allocate once the pool has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }
    Handle release() { return std::exchange(h_, {}); }
    /// Sets aside the memory routine frames are cut from; the engine calls it before any scene loads.
    static void reserveFrames();

private:
    void reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_{};
};

/// An awaitable that records what the routine waits for; the scheduler reads it after suspension.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

/// Waits N seconds of scaled game time (stands still at time scale 0).
WaitAwaiter waitSeconds(float seconds);
/// Waits N seconds of real time (goes on while the game is halted).
WaitAwaiter waitRealSeconds(float seconds);
/// Waits for the next frame's update.
WaitAwaiter nextFrame();
/// Waits for the end of this frame (after rendering).
WaitAwaiter endOfFrame();
/// Waits for the next fixed step (after its physics step and callbacks).
WaitAwaiter nextFixedStep();
/// Waits until the condition holds; checked once per frame.
WaitAwaiter waitUntil(std::function<bool()> condition);

/// Names a started routine so that it can be stopped. Reads as not running once it has finished.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace cc
