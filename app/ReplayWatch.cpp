#include "app/ReplayWatch.h"

#include "engine/camera/FollowCamera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/replay/ReplayViewer.h"
#include "game/core/PlayerControlManager.h"

using namespace cc;

namespace {

// Frames the round scene runs before it is shown: its first frame, the vehicle chosen and the
// figure put back on it, and the frame whose end destroys the figure it replaced.
constexpr long kSetUpFrames = 3;
// The round's HUD: the record does not hold the figures it showed, so it is put away while the
// record is shown rather than showing the launch controls and a damage of 0.
const char* const kHud = "Canvas";

}  // namespace

bool ReplayWatch::sceneReady(Engine& engine) {
    PlayerControlManager* control = PlayerControlManager::Instance.get();
    if (!control) return false;
    if (seenControl_ != control) {
        seenControl_ = control;
        seenAtFrame_ = engine.time().frameCount;
    }
    return engine.time().frameCount - seenAtFrame_ >= kSetUpFrames;
}

void ReplayWatch::open(Engine& engine) {
    for (FollowCamera* camera : engine.findAll<FollowCamera>()) camera->unscaledTime = true;
    if (GameObject* hud = engine.findPath(kHud)) hud->setActive(false);
    ReplayViewer::of(engine).open(record_, start_, 1, playing_);
}

void ReplayWatch::beforeFrame(Engine& engine) {
    if (sceneReady(engine) && !ReplayViewer::of(engine).isOpen()) open(engine);
}

long ReplayWatch::framesShown(Engine& engine) const {
    const ReplayViewer& viewer = ReplayViewer::of(engine);
    return viewer.isOpen() ? viewer.framesShown() : 0;
}
