#pragma once
// What the picture shows at one fixed step of a replay, as recorded: the time scale and the pose of
// every moving body, quantised (position in millimetres, angle in 1/65536 of a turn).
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

struct ReplayFrame {
    uint32_t step = 0;
    uint32_t timeScale = 65536;    // 65536 for normal speed; slow motion is less
    std::vector<BodyPose> bodies;  // in the order the world held them

    float timeScaleValue() const { return float(timeScale) / 65536.0f; }
    bool operator==(const ReplayFrame&) const = default;
};

}  // namespace cc
