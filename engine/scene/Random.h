#pragma once
// The game's one seeded random source.
#include <cstdint>
#include <random>

namespace cc {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    /// A whole number from the half-open range [min, max); min when the range is empty.
    int range(int min, int max);
    /// A real number from [min, max].
    float range(float min, float max);
    /// A real number from [0, 1).
    float value();

private:
    std::mt19937_64 engine_;
};

}  // namespace cc
