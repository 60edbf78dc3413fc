#pragma once
// A range of numbers an emitter picks from, uniformly. In content either one number (always that
// value) or [min, max].
#include "engine/scene/LoadContext.h"
#include "engine/scene/Random.h"

namespace cc {

struct ValueRange {
    float min = 0, max = 0;
    ValueRange() = default;
    ValueRange(float v) : min(v), max(v) {}
    ValueRange(float lo, float hi) : min(lo), max(hi) {}
    float pick(Random& random) const { return min == max ? min : random.range(min, max); }
};

void readValue(ValueRange& out, const Json& j, LoadContext& ctx, const std::string& ptr);

}  // namespace cc
