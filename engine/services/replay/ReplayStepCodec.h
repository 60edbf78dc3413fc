#pragma once
// One step of a replay's step stream. A step starts with its kind:
//   'K' keyframe: the time scale (varint), the number of bodies (varint), then for each body its id
//       (varint), x and y in millimetres (zigzag varints) and its angle (varint, 0..65535);
//   'D' delta, only after a step with the same bodies in the same order: the time scale, then for
//       each body the change of x, y (zigzag varints, millimetres) and of the angle (zigzag varint,
//       the shorter way round).
// Writing appends to a reserved buffer and allocates nothing once it is large enough.
#include <cstdint>

#include "engine/services/replay/ByteReader.h"
#include "engine/services/replay/ByteWriter.h"
#include "engine/services/replay/ReplayFrame.h"

namespace cc::replay_steps {

constexpr uint8_t kKeyframe = 'K';
constexpr uint8_t kDelta = 'D';

/// True when `current` can be written as a delta against `previous`.
bool sameBodies(const ReplayFrame& previous, const ReplayFrame& current);

/// Writes `current` as a keyframe when asked to or when its bodies differ from `previous`'s,
/// else as a delta.
void write(ByteWriter& out, const ReplayFrame& previous, const ReplayFrame& current, bool keyframe);

/// Reads the step after `previous` into `current` (`previous` and `current` may not be the same
/// frame). Throws ReplayError for a step that is damaged: an unknown kind, a delta with nothing to
/// follow, a body id not below `bodyCount`, more bodies than the limit, a number out of range.
void read(ByteReader& in, const ReplayFrame* previous, ReplayFrame& current, uint32_t bodyCount);

}  // namespace cc::replay_steps
