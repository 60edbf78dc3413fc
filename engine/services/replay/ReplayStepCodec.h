#pragma once
// One step of a replay's step stream. A step starts with its kind:
//   'K' keyframe: the time scale (varint), the number of bodies (varint), then for each body its id
//       (varint), x and y in millimetres (zigzag varints) and its angle (varint, 0..65535); from
//       format 2 on, then the number of sprite looks (varint) and each look in look id order: its
//       tint (four f32: red, green, blue, alpha) and its flags (u8, SpriteLook's);
//   'D' delta, only after a step with the same bodies in the same order: the time scale, then
//       format 1: for each body the change of x, y (zigzag varints, millimetres) and of the angle
//                 (zigzag varint, the shorter way round);
//       format 2: the number of bodies that moved (varint), and for each, in order, how many
//                 bodies it is past the last one written (varint; the first counts from the
//                 start) and its changes as in format 1; a body that did not move costs nothing.
//                 Then the number of looks (varint, at least the step before's; new ones start
//                 as a zero tint with no flags), the number of looks that changed (varint) and
//                 for each, in order, how many looks it is past the last one written (varint)
//                 and the look.
// Writing appends to a reserved buffer and allocates nothing once it is large enough.
#include <cstdint>
#include <vector>

#include "engine/services/replay/ByteReader.h"
#include "engine/services/replay/ByteWriter.h"
#include "engine/services/replay/ReplayFrame.h"

namespace cc::replay_steps {

constexpr uint8_t kKeyframe = 'K';
constexpr uint8_t kDelta = 'D';

/// What a step may refer to: the record's body and look ids, and its format.
struct StreamShape {
    uint32_t bodyCount = 0;
    uint32_t lookCount = 0;
    uint16_t format = 2;
};

/// What the writer needs to look at for a delta: the bodies (by place in the step) and the looks (by
/// id) that may differ from the step before, each ascending; every other one is the same as before.
struct StepHints {
    std::vector<uint32_t> bodies;
    std::vector<uint32_t> looks;
};

/// True when `current` can be written as a delta against `previous`.
bool sameBodies(const ReplayFrame& previous, const ReplayFrame& current);

/// Writes `current` in the newest format, as a keyframe when asked to or when its bodies differ
/// from `previous`'s, else as a delta of what the hints name and did change.
void write(ByteWriter& out, const ReplayFrame& previous, const ReplayFrame& current, bool keyframe,
           const StepHints& hints);

/// Reads the step after `previous` into `current` (`previous` and `current` may not be the same
/// frame). Throws ReplayError for a step that is damaged: an unknown kind, a delta with nothing to
/// follow, a body or look id out of the shape, more bodies than the limit, a number out of range.
void read(ByteReader& in, const ReplayFrame* previous, ReplayFrame& current, const StreamShape& shape);

}  // namespace cc::replay_steps
