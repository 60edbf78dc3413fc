#include "app/LaunchDriver.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerControlManager.h"
#include "game/settings/GameSettings.h"

using namespace cc;

namespace {

// Frames the round scene runs before the press: its HUD and launch control start in the first,
// and the control places its first figure.
constexpr long kFramesBeforePress = 2;

Button* playButtonOf(const PlayerControlManager& control) {
    GameObject* play = control.btnPlay.get();
    return play ? play->getBehaviour<Button>() : nullptr;
}

}  // namespace

bool LaunchDriver::roundSceneStarted(Engine& engine, PlayerControlManager& control) {
    const long frame = long(engine.time().frameCount);
    if (seenControl_.get() != &control) {
        // A control already there when the driver began counts from the run's first frame; one
        // that came with a later scene (a map chosen on the home screen), from the frame it came.
        seenAtFrame_ = firstFrame_ ? 0 : frame;
        seenControl_ = &control;
    }
    return frame - seenAtFrame_ >= kFramesBeforePress;
}

void LaunchDriver::beforeFrame(Engine& engine) {
    PlayerControlManager* control = PlayerControlManager::Instance.get();
    const bool started = control && roundSceneStarted(engine, *control);
    firstFrame_ = false;
    if (!started) return;
    Button* play = playButtonOf(*control);
    if (!play || !play->usable()) return;
    if (stage_ == Stage::Waiting) {
        for (int i = 0; i < pose_; ++i) control->NextPose();
        play->press();
        stage_ = Stage::Holding;
        if (ratio_ > 0) return;
    }
    if (stage_ == Stage::Holding && (ratio_ <= 0 || (control->isUp && control->value >= ratio_) ||
                                     (!control->isUp && control->value >= 1.0f && ratio_ >= 1.0f))) {
        play->release();
        // Tapping to charge, the release only ended the first tap; the second tap launches.
        if (GameSettings::tapToCharge()) {
            play->press();
            play->release();
        }
        stage_ = Stage::Released;
        logInfo("launched at bar value " + std::to_string(control->value));
    }
}
