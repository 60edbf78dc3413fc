// Routines: starting, stopping and resuming the coroutines behaviours own (through Engine).
//
// Callers may rely on:
//  - a routine runs at once up to its first wait when it is started;
//  - a wait for the next frame, for seconds or for a condition, begun in a frame, ends in a later frame
//    at the earliest; a wait for the next fixed step ends in a later fixed step; a wait for the end of
//    the frame ends in the same frame's last phase;
//  - scaled waits stand still at time scale 0, real-time waits go on;
//  - routines due in one phase resume in the order they were started; routines started during a phase
//    wait for the next one;
//  - stopping a routine (by handle, or all of an owner's) destroys its frame; a routine stopped while
//    it runs is destroyed when it next suspends.
#include "engine/scene/RoutineScheduler.h"

namespace cc {

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) { routines_.reserve(256); }

RoutineHandle RoutineScheduler::start(Handle owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    uint64_t id = nextId_++;
    routines_.push_back({id, owner, h, time_.frameCount, false, false});
    resume(routines_.size() - 1);
    return {id};
}

void RoutineScheduler::resume(size_t index) {
    routines_[index].running = true;
    Routine::Handle h = routines_[index].coroutine;
    bool inFixed = time_.inFixedStep;
    h.resume();
    // The vector may have grown while the routine ran; find the entry again by position.
    Entry& r = routines_[index];
    r.running = false;
    r.waitFrame = inFixed ? time_.fixedStepCount : time_.frameCount;
    if (h.done() || r.stopped) {
        h.destroy();
        r.coroutine = {};
        r.stopped = true;
    }
}

void RoutineScheduler::stopEntry(Entry& r) {
    r.stopped = true;
    if (!r.running && r.coroutine) {
        r.coroutine.destroy();
        r.coroutine = {};
    }
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r.id == handle.id && !r.stopped) stopEntry(r);
}

void RoutineScheduler::stopOwnedBy(Handle owner) {
    for (auto& r : routines_)
        if (!r.stopped && r.owner == owner) stopEntry(r);
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    for (auto& r : routines_)
        if (r.id == handle.id) return !r.stopped;
    return false;
}

bool RoutineScheduler::due(const Entry& r, Phase phase) const {
    const WaitState& w = r.coroutine.promise().wait;
    if (phase == Phase::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (phase == Phase::FixedStep) return w.kind == WaitKind::FixedStep && r.waitFrame < time_.fixedStepCount;
    if (r.waitFrame >= time_.frameCount) return false;  // a wait begun this frame ends next frame at the earliest
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return time_.time >= w.until;
        case WaitKind::RealSeconds: return time_.realtime >= w.until - 1e-9;
        case WaitKind::Until: return w.condition && w.condition();
        default: return false;
    }
}

void RoutineScheduler::resumeDue(Phase phase) {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& r = routines_[i];
        if (r.stopped || !r.coroutine) continue;
        if (!due(r, phase)) continue;
        resume(i);
    }
}

void RoutineScheduler::compact() {
    std::erase_if(routines_, [](const Entry& r) { return r.stopped; });
}

void RoutineScheduler::destroyAll() {
    for (auto& r : routines_)
        if (r.coroutine) r.coroutine.destroy();
    routines_.clear();
}

}  // namespace cc
