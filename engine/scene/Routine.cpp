#include "engine/scene/Routine.h"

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
