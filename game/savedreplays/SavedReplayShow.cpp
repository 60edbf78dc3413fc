/*
 * Carries one saved record through a cycle of stages: watch stores it and loads the round scene,
 * frameBegin waits for that scene and opens the viewer, and once the viewer is closed it loads the
 * home scene, where takeReturn ends the cycle. The work spreads over many frames, so progress is
 * kept in stage_, seenControl_ and seenAtFrame_.
 */
#include "game/savedreplays/SavedReplayShow.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/replay/ReplayViewer.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/vehicles/VehiclesManager.h"

namespace {

const char* const kRoundScene = "Main";
const char* const kHomeScene = "Home";
// Frames the round scene runs before the record is shown: the vehicle chosen and the figure put
// on it, and the frame whose end destroys the figure it replaced.
constexpr long kSetUpFrames = 3;

}  // namespace

SavedReplayShow& SavedReplayShow::of(cc::Engine& engine) {
    if (SavedReplayShow* show = engine.system<SavedReplayShow>()) return *show;
    return engine.addSystem<SavedReplayShow>(engine);
}

void SavedReplayShow::watch(cc::ReplayRecord record) {
    record_ = std::move(record);
    stage_ = Stage::Loading;
    seenControl_ = nullptr;
    BadLogic::nameMap = record_->inputs.map;
    engine_.loadScene(kRoundScene);
}

bool SavedReplayShow::takeReturn() {
    // Reading the answer also clears it, so a later start of the home screen does not reopen the
    // list.
    if (stage_ != Stage::Returning) return false;
    stage_ = Stage::Idle;
    return true;
}

void SavedReplayShow::frameBegin() {
    if (stage_ == Stage::Showing && !cc::ReplayViewer::of(engine_).isOpen()) {
        stage_ = Stage::Returning;
        engine_.loadScene(kHomeScene);
        return;
    }
    if (stage_ != Stage::Loading) return;
    PlayerControlManager* control = PlayerControlManager::Instance.get();
    if (!control) return;
    const long frame = engine_.time().frameCount;
    // A control not seen before means a new scene: the vehicle waits for a later frame.
    if (seenControl_ != control) {
        seenControl_ = control;
        seenAtFrame_ = frame;
        vehicleChosen_ = false;
        return;
    }
    if (!vehicleChosen_) {
        chooseVehicle();  // once the scene has run its first frame and started
        seenAtFrame_ = frame;
        return;
    }
    // Counted from the frame of the vehicle choice: chosen at frame 10, the viewer opens at frame
    // 13.
    if (frame - seenAtFrame_ >= kSetUpFrames) open();
}

void SavedReplayShow::chooseVehicle() {
    vehicleChosen_ = true;
    if (!record_->inputs.vehicle.empty())
        withManager(VehiclesManager::Instance,
                    [this](VehiclesManager& roster) { roster.ChangeVehicle(record_->inputs.vehicle); });
}

void SavedReplayShow::open() {
    stage_ = Stage::Showing;
    cc::ReplayViewer::of(engine_).open(*record_, 0, 1, true);
}
