// The engine's lifetime: the one current engine of the process and what it sets aside at start.
//
// Callers may rely on:
//  - Engine::current() is the most recently constructed engine still alive; destroying it makes the
//    previous one current again;
//  - destroying the engine destroys the scene first (with its callbacks, after the systems hear
//    sceneUnloading), then the routines, then the systems.
// The rest of the engine lives by concern in EngineObjects, EngineDestruction, EngineSceneLoad,
// EngineMessages, EngineFrame, RoutineScheduler and EngineScheduledCalls.
#include "engine/scene/Engine.h"

#include <stdexcept>

#include "engine/scene/SceneLoader.h"

namespace cc {

namespace {
Engine* currentEngine = nullptr;
}  // namespace

Engine::Engine(std::string contentDir)
    : contentDir_(std::move(contentDir)), previous_(currentEngine), loader_(std::make_unique<SceneLoader>(*this)) {
    currentEngine = this;
    // What a round keeps starting and queueing is set aside now, so its frames do not allocate.
    Routine::reserveFrames();
    HandleTable::reserve(8192);
    invokes_.reserve(64);
    prepareMessageSlots();
    destroyQueue_.reserve(64);
    destroyBatch_.reserve(64);
    destroyBehaviourQueue_.reserve(16);
    destroyBehaviourBatch_.reserve(16);
    pendingStart_.reserve(256);
    startBatch_.reserve(256);
    startDue_.reserve(256);
    iteration_.reserve(256);
    for (auto& list : hookLists_) list.reserve(256);
}

Engine::~Engine() {
    // The scene goes before the systems it uses (physics bodies leave the world first).
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading();
    while (!roots_.empty()) destroyNow(roots_.back().get());
    routines_.destroyAll();
    systems_.clear();
    currentEngine = previous_;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine exists");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

}  // namespace cc
