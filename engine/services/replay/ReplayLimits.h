#pragma once
// The most a replay file may hold. The reader refuses anything larger before it allocates for it,
// so a damaged or hostile file cannot make it take more memory than these allow.
#include <cstddef>
#include <cstdint>

namespace cc::replay_limits {

constexpr uint32_t kMaxFileBytes = 64u << 20;   // the whole file
constexpr uint32_t kMaxBodyBytes = 256u << 20;  // the body once unpacked
constexpr uint32_t kMaxText = 4096;             // one text field (build, vehicle, a body name, roundEnd)
constexpr uint32_t kMaxBodies = 1u << 16;       // bodies in one round, and in one step
constexpr uint32_t kMaxSteps = 50u * 60 * 60;   // an hour of steps at 50 a second
constexpr uint32_t kMaxKeyframeSteps = 1000;
constexpr uint32_t kMaxMarks = 1u << 16;
constexpr uint32_t kMaxLooks = 1u << 16;  // sprites riding on bodies, in one round

}  // namespace cc::replay_limits
