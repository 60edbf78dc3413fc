#include "app/LaunchDriver.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerControlManager.h"

using namespace cc;

namespace {
Button* playButton() {
    PlayerControlManager* control = PlayerControlManager::Instance.get();
    GameObject* play = control ? control->btnPlay.get() : nullptr;
    return play ? play->getBehaviour<Button>() : nullptr;
}
}  // namespace

void LaunchDriver::beforeFrame(Engine& engine) {
    PlayerControlManager* control = PlayerControlManager::Instance.get();
    Button* play = playButton();
    if (!control || !play || !play->usable()) return;
    if (stage_ == Stage::Waiting) {
        if (engine.time().frameCount < 2) return;  // let the control place its first figure
        for (int i = 0; i < pose_; ++i) control->NextPose();
        play->press();
        stage_ = Stage::Holding;
        if (ratio_ > 0) return;
    }
    if (stage_ == Stage::Holding && (ratio_ <= 0 || (control->isUp && control->value >= ratio_) ||
                                     (!control->isUp && control->value >= 1.0f && ratio_ >= 1.0f))) {
        play->release();
        stage_ = Stage::Released;
        logInfo("launched at bar value " + std::to_string(control->value));
    }
}
