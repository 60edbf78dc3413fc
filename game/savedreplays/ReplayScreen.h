#pragma once
// The round's screen while a replay is shown over it: the follow cameras follow the figure in real
// time (the scene is held still, and the round's end had stopped them), and the HUD is put away
// (the record does not hold what it showed) but for the way out of the viewer. Afterwards every
// camera stands where it stood, stopped or following as it was, and the HUD is back as it was.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace cc {
class Engine;
class FollowCamera;
class GameObject;
}  // namespace cc

class ReplayScreen {
public:
    void takeOver(cc::Engine& engine);
    void giveBack();

private:
    void holdCameras(cc::Engine& engine);
    void putHudAway(cc::Engine& engine);

    struct HeldCamera {
        cc::Ref<cc::FollowCamera> camera;
        bool enabled = false;
        bool unscaledTime = false;
        cc::Vec2 position;
    };
    std::vector<HeldCamera> cameras_;
    std::vector<cc::Ref<cc::GameObject>> hidden_;  // the HUD's parts put away
};
