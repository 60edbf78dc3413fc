#pragma once
// The controllers of content/animations/, each read once per engine and shared by every animator
// that names it (a pool of twenty effects parses its file once).
#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/EngineSystem.h"

namespace cc {

class Engine;

class AnimationLibrary : public EngineSystem {
public:
    explicit AnimationLibrary(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    /// The library of this engine, added on first use.
    static AnimationLibrary& of(Engine& engine);

    /// content/animations/NAME.json, read and checked on first use. Throws LoadError.
    std::shared_ptr<const AnimatorController> controller(const std::string& name);
    std::string pathOf(const std::string& name) const { return contentDir_ + "/animations/" + name + ".json"; }

private:
    std::string contentDir_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> cache_;
};

}  // namespace cc
