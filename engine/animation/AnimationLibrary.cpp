/*
 * Finds or adds the engine's library and hands out controllers from a cache keyed by name, so
 * animators asking for the same name share one parsed object.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/scene/Engine.h"
#include "engine/scene/JsonDocument.h"

namespace cc {

AnimationLibrary& AnimationLibrary::of(Engine& engine) {
    if (auto* lib = engine.system<AnimationLibrary>()) return *lib;
    return engine.addSystem<AnimationLibrary>(engine.contentDir());
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    std::string path = pathOf(name);
    // Refused before the disk is touched, since ".." could lead out of content/animations.
    if (name.empty() || name.find("..") != std::string::npos)
        throw LoadError(path + ": /: expected the name of a file under content/animations, got \"" + name + "\"");
    std::optional<std::string> text = readFileText(path);
    if (!text) throw LoadError(path + ": /: expected a readable animation controller file, " + kUnreadableContentFile);
    auto c = AnimatorController::parse(*text, path);
    // Stored only once parsing has succeeded, so a file that failed is read again on the next
    // request.
    cache_[name] = c;
    return c;
}

}  // namespace cc
