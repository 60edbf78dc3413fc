#include "app/ReplayWatch.h"

#include "engine/camera/FollowCamera.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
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

ReplayWatch::ReplayWatch(const ReplayRecord& record, uint32_t start, bool playing)
    : record_(record), playhead_(record, start) {
    if (playing) playhead_.play();
}

bool ReplayWatch::sceneReady(Engine& engine) {
    PlayerControlManager* control = PlayerControlManager::Instance.get();
    if (!control) return false;
    if (seenControl_ != control) {
        seenControl_ = control;
        seenAtFrame_ = engine.time().frameCount;
        puppet_.reset();
        framesShown_ = 0;
    }
    return engine.time().frameCount - seenAtFrame_ >= kSetUpFrames;
}

void ReplayWatch::start(Engine& engine) {
    for (FollowCamera* camera : engine.findAll<FollowCamera>()) camera->unscaledTime = true;
    if (GameObject* hud = engine.findPath(kHud)) hud->setActive(false);
    puppet_ = std::make_unique<ReplayPuppet>(engine, record_);
}

void ReplayWatch::takeKeys(Engine& engine) {
    Input& input = engine.input();
    if (input.takeKey(Key::Space)) playhead_.togglePlaying();
    if (input.takeKey(Key::S)) playhead_.toggleSlowMotion();
    if (input.takeKey(Key::R)) {
        playhead_.toggleReversed();
        playhead_.play();
    }
    if (input.takeKey(Key::Left)) playhead_.stepBy(-1);
    if (input.takeKey(Key::Right)) playhead_.stepBy(+1);
    if (input.takeKey(Key::E))
        if (auto next = playhead_.markBeside(+1)) playhead_.jumpToMark(*next);
}

void ReplayWatch::beforeFrame(Engine& engine, double seconds) {
    if (!sceneReady(engine) || record_.header.steps == 0) return;
    // Every frame, before its fixed steps: the round's slow motion sets the time scale back in
    // each update.
    engine.time().timeScale = 0;
    if (!puppet_) {
        start(engine);
    } else {
        takeKeys(engine);
        playhead_.advance(seconds, puppet_->shown().timeScaleValue());
    }
    puppet_->show(playhead_.step());
    ++framesShown_;
}
