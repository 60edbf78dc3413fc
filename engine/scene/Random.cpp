/*
 * Turns raw 64-bit engine draws into bounded whole and real numbers.
 */
#include "engine/scene/Random.h"

namespace cc {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits, because max - min can overflow int.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(engine_() % span));
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

float Random::value() { return float(double(engine_() >> 11) * (1.0 / 9007199254740992.0)); }

}  // namespace cc
