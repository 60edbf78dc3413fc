#pragma once
// `--launch RATIO` and `--pose N` as a player does them: wait until the round scene's launch
// control is up, cycle to the pose, press the play button, hold it until the power bar shows RATIO
// and release it.
namespace cc {
class Engine;
}

class LaunchDriver {
public:
    LaunchDriver(float ratio, int pose) : ratio_(ratio), pose_(pose) {}
    /// Called before every frame; acts once the launch control has run its first frame.
    void beforeFrame(cc::Engine& engine);
    bool launched() const { return stage_ == Stage::Released; }

private:
    enum class Stage { Waiting, Holding, Released };
    float ratio_;
    int pose_;
    Stage stage_ = Stage::Waiting;
};
