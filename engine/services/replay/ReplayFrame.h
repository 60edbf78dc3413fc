#pragma once
// What the picture shows at one fixed step of a replay, as recorded: the time scale, the pose of
// every moving body, quantised (position in millimetres, angle in 1/65536 of a turn), and how each
// sprite that rides on a body looks (its tint, whether it is shown): a bruise, a bone picture.
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace cc {

struct BodyPose {
    uint32_t body = 0;  // index into ReplayRecord::bodyNames
    int32_t xMm = 0;
    int32_t yMm = 0;
    uint16_t angle = 0;  // 65536 to the turn, counter-clockwise as the game turns

    Vec2 position() const { return {float(xMm) / 1000.0f, float(yMm) / 1000.0f}; }
    /// Degrees, as transforms hold them: 0 up to (not including) 360.
    float degrees() const { return float(angle) * (360.0f / 65536.0f); }
    bool operator==(const BodyPose&) const = default;
};

struct SpriteLook {
    static constexpr uint8_t kEnabled = 1;  // the renderer is enabled
    static constexpr uint8_t kActive = 2;   // its object is active by itself
    static constexpr uint8_t kAllFlags = kEnabled | kActive;

    Color color;  // the tint exactly as the round set it
    uint8_t flags = 0;
    bool operator==(const SpriteLook&) const = default;
};

struct ReplayFrame {
    uint32_t step = 0;
    uint32_t timeScale = 65536;    // 65536 for normal speed; slow motion is less
    std::vector<BodyPose> bodies;  // in the order the world held them
    std::vector<SpriteLook> looks;  // by look id (ReplayRecord::lookOwners), every look seen so far

    float timeScaleValue() const { return float(timeScale) / 65536.0f; }
    bool operator==(const ReplayFrame&) const = default;
};

}  // namespace cc
