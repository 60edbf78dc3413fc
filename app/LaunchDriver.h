#pragma once
// `--launch RATIO` and `--pose N` as a player does them: wait until the round scene has started
// (at once, or once a map was chosen on the home screen), cycle to the pose, press the play
// button, hold it until the power bar shows RATIO and release it.
#include "engine/scene/Handle.h"

namespace cc {
class Engine;
}
class PlayerControlManager;

class LaunchDriver {
public:
    LaunchDriver(float ratio, int pose) : ratio_(ratio), pose_(pose) {}
    /// Called before every frame; acts once the round scene's launch control has run its first
    /// frames.
    void beforeFrame(cc::Engine& engine);
    bool launched() const { return stage_ == Stage::Released; }

private:
    enum class Stage { Waiting, Holding, Released };
    /// Whether the scene of this launch control has run long enough to be played.
    bool roundSceneStarted(cc::Engine& engine, PlayerControlManager& control);

    float ratio_;
    int pose_;
    Stage stage_ = Stage::Waiting;
    cc::Ref<PlayerControlManager> seenControl_;  // the launch control of the round scene now loaded
    long seenAtFrame_ = 0;                       // the frame it counts from
    bool firstFrame_ = true;                     // before the driver's first frame
};
