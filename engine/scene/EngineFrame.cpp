// The frame loop.
//
// Callers may rely on this order in every frame:
//   1. input is read (by the app, before frame()); the systems' frameBegin;
//   2. messages posted by the host are delivered;
//   3. behaviours due to start, start; then fixed steps: scaled time accumulates and for each whole fixed
//      step (at most what 0.333 s of scaled time holds; a longer backlog is dropped) every behaviour's
//      fixedUpdate, the systems' fixedStep (physics and its callbacks), then routines waiting for it;
//   4. behaviours due to start, start; every behaviour's update; routines due this frame; scheduled
//      calls; every behaviour's lateUpdate; the systems' lateFrame;
//   5. the systems render;
//   6. routines waiting for the end of the frame; destroyed objects go; the systems' frameEnd (the
//      input's "this frame" flags clear there); a requested scene loads.
// Within each hook, behaviours run by their class's execution order, then in the order they were
// registered. A behaviour created during a phase does not run in that phase.
#include <algorithm>
#include <chrono>

#include "engine/scene/Engine.h"

namespace cc {

namespace {
double microsecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

void Engine::frame(double realDelta) {
    float real = float(std::min<double>(std::max(realDelta, 0.0), Time::kMaximumDeltaTime));
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.timeScale;
    time_.realtime += real;
    ++time_.frameCount;

    // Systems are walked by index throughout: a service may start on first use (the first sound
    // player, tween or animation file) from inside any phase, growing the list.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frameBegin();
    deliverMessages();
    runStarts();
    runFixedSteps();

    time_.time += time_.deltaTime;
    runStarts();
    runBehaviours(&Behaviour::update, kUpdate);
    routines_.resumeDue(RoutineScheduler::Phase::Frame);
    runInvokes();
    runBehaviours(&Behaviour::lateUpdate, kLateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->lateFrame();

    auto renderStart = std::chrono::steady_clock::now();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->render();
    phaseTimes_.renderUs = microsecondsSince(renderStart);

    routines_.resumeDue(RoutineScheduler::Phase::EndOfFrame);
    routines_.compact();
    flushDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frameEnd();
    if (!pendingScene_.empty()) {
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(next);
    }
}

void Engine::runFixedSteps() {
    float step = time_.fixedDeltaTime();
    fixedAccumulator_ += time_.deltaTime;
    int maxSteps = int(Time::kMaximumDeltaTime / step) + 1;
    float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    for (int n = 0; fixedAccumulator_ >= step && n < maxSteps; ++n) {
        fixedAccumulator_ -= step;
        ++time_.fixedStepCount;
        time_.deltaTime = step;
        runBehaviours(&Behaviour::fixedUpdate, kFixedUpdate);
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->fixedStep(step);
        routines_.resumeDue(RoutineScheduler::Phase::FixedStep);
    }
    if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;  // steps were capped; drop the backlog
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

void Engine::sortHookListsIfNeeded() {
    if (!hookListsDirty_) return;
    // Serials are unique, so a plain sort is stable here and needs no temporary buffer.
    for (auto& list : hookLists_)
        std::sort(list.begin(), list.end(), [](const Behaviour* a, const Behaviour* b) {
            int oa = a->type_ ? a->type_->executionOrder : 0, ob = b->type_ ? b->type_->executionOrder : 0;
            return oa != ob ? oa < ob : a->serial_ < b->serial_;
        });
    hookListsDirty_ = false;
}

void Engine::runStarts() {
    // Behaviours that are not active and enabled are dropped here; enabling them queues them again.
    // The two buffers are members so that a start mid-round does not allocate.
    while (!pendingStart_.empty()) {
        startBatch_.swap(pendingStart_);
        pendingStart_.clear();
        startDue_.clear();
        for (Handle h : startBatch_)
            if (auto* b = static_cast<Behaviour*>(HandleTable::resolve(h))) startDue_.push_back(b);
        std::sort(startDue_.begin(), startDue_.end(), [](const Behaviour* a, const Behaviour* b) {
            int oa = a->type_ ? a->type_->executionOrder : 0, ob = b->type_ ? b->type_->executionOrder : 0;
            return oa != ob ? oa < ob : a->serial_ < b->serial_;
        });
        startBatch_.clear();
        for (Behaviour* b : startDue_) startBatch_.push_back(b->handle_);
        for (Handle h : startBatch_) {
            auto* b = static_cast<Behaviour*>(HandleTable::resolve(h));
            if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->start();
        }
    }
}

void Engine::runBehaviours(void (Behaviour::*hook)(), FrameHook which) {
    sortHookListsIfNeeded();
    iteration_.clear();
    const std::vector<Behaviour*>& list = hookLists_[which == kFixedUpdate ? 0 : which == kUpdate ? 1 : 2];
    for (Behaviour* b : list)
        if (b->started_ && b->wasActive_) iteration_.push_back(b->handle_);
    for (size_t i = 0; i < iteration_.size(); ++i) {
        auto* b = static_cast<Behaviour*>(HandleTable::resolve(iteration_[i]));
        if (b && b->wasActive_ && !b->destroyPending_) (b->*hook)();
    }
}

}  // namespace cc
