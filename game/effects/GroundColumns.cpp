/*
 * Finds the ground's height below a point by raycast and keeps the answer per column of x, casting
 * again only when the stored stretch does not cover the point.
 */
#include "game/effects/GroundColumns.h"

#include <cmath>

#include "engine/physics/Physics.h"

std::optional<float> GroundColumns::groundBelow(cc::Vec2 at) {
    // Floor keeps columns equally wide across zero: x = -0.5 falls in column -1, where truncation
    // would put it in 0.
    const int index = int(std::floor(at.x / kColumnWidth));
    auto found = columns_.find(index);
    if (found != columns_.end()) {
        const Column& c = found->second;
        // A ray cast for y = 5 starts at 15; if it finds ground at 0, it serves heights 0 to 15,
        // and 16 casts anew. A column without ground serves everything below its start.
        if (at.y <= c.clearFrom && (!c.ground || at.y >= *c.ground)) return c.ground;
    }
    Column fresh = cast(at);
    columns_[index] = fresh;
    return fresh.ground;
}

GroundColumns::Column GroundColumns::cast(cc::Vec2 at) {
    const cc::Vec2 top{at.x, at.y + kLift};
    ++rays_;
    auto hit = cc::Physics::raycast(top, {0, -1}, kSearch + kLift, mask_);
    if (hit && hit->point.y <= at.y) return {top.y, hit->point.y};
    // Something of the ground hangs over the point: look from the point itself.
    ++rays_;
    hit = cc::Physics::raycast(at, {0, -1}, kSearch, mask_);
    if (hit) return {at.y, hit->point.y};
    return {at.y, std::nullopt};
}
