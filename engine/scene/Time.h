#pragma once
// The frame clock. Scaled time is slowed by `timeScale` and stops at 0; real time always runs.

namespace cc {

struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0;           // scaled step of this frame (the fixed step inside fixedUpdate)
    float unscaledDeltaTime = 0;   // real step of this frame, capped
    double time = 0;               // scaled seconds since the engine started
    double realtime = 0;           // real seconds since the engine started
    long frameCount = 0;
    long fixedStepCount = 0;
    bool inFixedStep = false;

    static constexpr float kMinFixedDeltaTime = 0.001f;
    static constexpr float kMaximumDeltaTime = 0.333f;

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    /// Sets the fixed step length, kept at or above kMinFixedDeltaTime.
    void setFixedDeltaTime(float dt) { fixedDeltaTime_ = dt < kMinFixedDeltaTime ? kMinFixedDeltaTime : dt; }

private:
    float fixedDeltaTime_ = 0.02f;
};

}  // namespace cc
