#pragma once
// Real time between frames of the window loop. After the game was paused (window minimised or
// in the background) or on the very first frame, the next step is capped to one short frame, so
// returning to the game never fast-forwards it; any other step is capped to kMaxStep.
namespace cc {

class FrameClock {
public:
    static constexpr double kResumeStep = 1.0 / 60.0;
    static constexpr double kMaxStep = 0.1;

    /// The step for a frame starting at `nowSeconds` (a monotonic clock).
    double tick(double nowSeconds);
    /// Marks that no frames run for a while; the next tick is a resume.
    void pause() { resuming_ = true; }

private:
    double last_ = 0;
    bool resuming_ = true;
};

}  // namespace cc
