#include "engine/animation/AnimationLibrary.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Engine.h"

namespace cc {

AnimationLibrary& AnimationLibrary::of(Engine& engine) {
    if (auto* lib = engine.system<AnimationLibrary>()) return *lib;
    return engine.addSystem<AnimationLibrary>(engine.contentDir());
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    std::string path = pathOf(name);
    if (name.empty() || name.find("..") != std::string::npos)
        throw LoadError(path + ": /: expected the name of a file under content/animations, got \"" + name + "\"");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(path + ": /: expected a readable animation controller file, got nothing (missing or unreadable)");
    std::stringstream text;
    text << in.rdbuf();
    auto c = AnimatorController::parse(text.str(), path);
    cache_[name] = c;
    return c;
}

}  // namespace cc
