#pragma once
// A replay on disk. Little-endian throughout:
//
//   "CCREPLAY"            8 bytes, the magic
//   format version        u16 (1 to kReplayFormatVersion; a newer one is refused, naming both);
//                         a record keeps the format it was read in and is written back in it
//   header length         u32, the bytes of the header fields that follow
//   header fields         build, Box2D version (texts), content hash u64, map u32, vehicle (text),
//                         date u64, score u32, steps u32, step seconds f32 -- readable without
//                         unpacking the body, for lists of saved replays
//   packed, unpacked      u32 each: the body's size in the file and once unpacked
//   body                  zlib: inputs, roundEnd, body names, (from format 2) the look owners,
//                         each a body id and a place (varints), keyframe interval, the seconds'
//                         hashes, the marks (ReplayRecord.h), the step stream (ReplayStepCodec.h)
//
// A text is a varint length and its bytes. Reading is strict: a file that is not a replay, damaged,
// truncated, longer than it says, or larger than ReplayLimits.h allows is refused with a
// ReplayError naming the byte offset and what was expected there; nothing is allocated beyond the
// limits (at most the file's size times zlib's largest ratio for the body).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/services/replay/ByteReader.h"
#include "engine/services/replay/ReplayRecord.h"

namespace cc {

std::vector<uint8_t> encodeReplay(const ReplayRecord& record);
/// The header alone (the body is not unpacked or checked).
ReplayHeader decodeReplayHeader(const uint8_t* data, size_t size);
/// The whole record, every step checked.
ReplayRecord decodeReplay(const uint8_t* data, size_t size);

/// Writes beside `path` and renames over it, so a failed save leaves an older file whole. Throws
/// std::runtime_error naming the file and the failure.
void saveReplay(const std::filesystem::path& path, const ReplayRecord& record);
/// Throws ReplayError naming the file and, for a damaged one, the byte and what was expected.
ReplayRecord loadReplay(const std::filesystem::path& path);

}  // namespace cc
