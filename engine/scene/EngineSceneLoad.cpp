// Replacing the scene.
//
// Callers may rely on:
//  - loadScene() takes effect at the very end of the frame, after destroyed objects are gone;
//  - the systems hear sceneUnloading() before the old scene's objects go;
//  - objects kept with dontDestroyOnLoad survive; everything else is destroyed, with its callbacks,
//    before the new scene's objects are built and entered.
#include "engine/scene/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace cc {

void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

void Engine::loadSceneNow(const std::string& name) {
    unloadScene();
    sceneName_ = name;
    loader_->loadScene(name);
}

void Engine::unloadScene() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading();
    for (size_t i = roots_.size(); i-- > 0;) {
        if (i >= roots_.size()) continue;
        if (!roots_[i]->persistent_) destroyNow(roots_[i].get());
    }
    flushDestroyed();
    pendingStart_.clear();
}

}  // namespace cc
