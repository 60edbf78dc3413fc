#pragma once
// Where two records of the same round part: the first step at which a body is elsewhere, turned
// otherwise, missing or extra, or the time scale differs, or where one record ends before the other.
#include <cstdint>
#include <optional>

#include "engine/services/replay/ReplayRecord.h"

namespace cc {

/// None when every step of both is the same; both records must be whole (as loadReplay or a
/// recorder gives them).
std::optional<uint32_t> firstDivergentStep(const ReplayRecord& a, const ReplayRecord& b);

}  // namespace cc
