#pragma once
#include <optional>
#include <unordered_map>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Math.h"

/// The height of the ground under a point, remembered by column: the course's ground stands still
/// during a flight, so one downward ray serves every point in the same column between where the ray
/// started and the ground it found. A point that leaves that stretch casts again.
class GroundColumns {
public:
    static constexpr float kColumnWidth = 2;  // metres of course one ray stands for
    static constexpr float kSearch = 200;     // how far down the ground is looked for
    static constexpr float kLift = 10;        // a ray starts this far above the point, to serve a rising one

    void setMask(cc::LayerMask mask) { mask_ = mask; }
    /// The ground's height under `at`, or nothing when there is none within the search.
    std::optional<float> groundBelow(cc::Vec2 at);
    /// Forgets every column (a new flight, a course that changed).
    void clear() { columns_.clear(); }
    /// How many rays were cast since the start.
    int raysCast() const { return rays_; }

private:
    struct Column {
        float clearFrom = 0;  // nothing of the ground lies between here and `ground`
        std::optional<float> ground;
    };
    Column cast(cc::Vec2 at);

    cc::LayerMask mask_ = 0;
    std::unordered_map<int, Column> columns_;
    int rays_ = 0;
};
