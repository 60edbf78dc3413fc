#pragma once
// Watching a saved replay from the home screen's list: the round scene is loaded on the replay's
// map and vehicle, the replay viewer is opened over it once the scene has set itself up (with the
// round's HUD put away: the record does not hold what it showed), and when the viewer is left the
// home screen comes back with the list open. Added to the engine on first use (of).
#include <optional>

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"
#include "engine/services/replay/ReplayRecord.h"

namespace cc {
class Engine;
}
class PlayerControlManager;

class SavedReplayShow : public cc::EngineSystem {
public:
    explicit SavedReplayShow(cc::Engine& engine) : engine_(engine) {}
    static SavedReplayShow& of(cc::Engine& engine);

    /// Leaves the home screen to show `record`.
    void watch(cc::ReplayRecord record);
    /// True once, on the home screen a watch came back to: the list opens again.
    bool takeReturn();

    void frameBegin() override;

private:
    enum class Stage { Idle, Loading, Showing, Returning };

    void chooseVehicle();
    void open();

    cc::Engine& engine_;
    Stage stage_ = Stage::Idle;
    std::optional<cc::ReplayRecord> record_;
    cc::Ref<PlayerControlManager> seenControl_;  // the launch control of the round scene loaded for it
    long seenAtFrame_ = 0;
    bool vehicleChosen_ = false;
};
