#pragma once
// The follow cameras of a scene while a replay is shown over it: they follow in real time (the scene
// is held still), and afterwards stand where they stood before and follow as they did.
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Handle.h"

namespace cc {
class Engine;
class FollowCamera;
}  // namespace cc

class ReplayCamera {
public:
    /// Notes every follow camera and lets it follow in real time.
    void takeOver(cc::Engine& engine);
    /// Puts them back as takeOver found them.
    void giveBack();

private:
    struct Held {
        cc::Ref<cc::FollowCamera> camera;
        bool unscaledTime = false;
        cc::Vec2 position;
    };
    std::vector<Held> held_;
};
