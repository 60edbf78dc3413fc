#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

/// A world-space box, empty until a point is added.
struct WorldBox {
    cc::Vec2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};

    bool empty() const { return min.x > max.x; }
    cc::Vec2 size() const { return empty() ? cc::Vec2{} : max - min; }
    void add(cc::Vec2 p);
    void add(const WorldBox& other);
    WorldBox grown(float by) const;
};

/// The box around every picture drawn under `root` this frame (sprites at their drawn poses).
/// With a positive `reach`, pictures whose object is drawn farther than that from the root's own
/// drawn position are left out: parts that broke off a vehicle no longer belong to it.
WorldBox drawnBounds(const cc::GameObject& root, float reach = 0);
