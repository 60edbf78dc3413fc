#include "app/ReplayWatch.h"

#include "engine/scene/Engine.h"
#include "engine/services/replay/ReplayViewer.h"
#include "game/core/PlayerControlManager.h"

using namespace cc;

namespace {

// Frames the round scene runs before it is shown: its first frame, the vehicle chosen and the
// figure put back on it, and the frame whose end destroys the figure it replaced.
constexpr long kSetUpFrames = 3;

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
    // A file opened to be watched: leaving the viewer is leaving the game, as closing the window is.
    ReplayViewer::of(engine).open(record_, start_, 1, playing_, [&engine] { engine.requestQuit(); });
}

void ReplayWatch::beforeFrame(Engine& engine) {
    if (sceneReady(engine) && !ReplayViewer::of(engine).isOpen()) open(engine);
}

long ReplayWatch::framesShown(Engine& engine) const {
    const ReplayViewer& viewer = ReplayViewer::of(engine);
    return viewer.isOpen() ? viewer.framesShown() : 0;
}
