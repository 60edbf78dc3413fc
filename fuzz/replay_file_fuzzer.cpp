// Feeds arbitrary bytes to the replay reader, as a damaged or hostile replay file would reach it.
// An input whose first byte is 'B' is taken as a replay's format (u8), step count (u32) and body before packing:
// it is packed behind a valid header of that format with that step count, so that the body's and the step stream's
// decoders of every format are reached too (zlib's checksum keeps raw mutations of a packed body from getting past the unpacking). Besides the
// sanitizers it checks that a refused file always says why, and that an accepted one reads every
// step and is written back into a file that reads the same.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/services/replay/ByteWriter.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayFrames.h"

namespace {

std::vector<uint8_t> fileAroundBody(const uint8_t* data, size_t size) {
    std::vector<uint8_t> header, file;
    cc::ByteWriter fields(header), out(file);
    cc::ReplayHeader h;
    if (size < 5) return file;
    const uint8_t format = data[0];
    h.steps = uint32_t(data[1] | data[2] << 8 | data[3] << 16 | uint32_t(data[4]) << 24);
    const uint8_t* body = data + 5;
    size -= 5;
    fields.text(h.build);
    fields.text(h.box2dVersion);
    fields.u64(0);
    fields.u32(0);
    fields.text(h.vehicle);
    fields.u64(0);
    fields.u32(0);
    fields.u32(h.steps);
    fields.f32(h.stepSeconds);
    uLongf packedSize = compressBound(uLong(size));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, body, uLong(size), 1) != Z_OK) std::abort();
    out.bytes(reinterpret_cast<const uint8_t*>("CCREPLAY"), 8);
    out.u16(format);
    out.varint(header.size());
    out.bytes(header.data(), header.size());
    out.u32(uint32_t(packedSize));
    out.u32(uint32_t(size));
    out.bytes(packed.data(), packedSize);
    return file;
}

void readEveryStep(const cc::ReplayRecord& record) {
    cc::ReplayFrames frames(record);
    for (uint32_t step = 0; step < frames.stepCount(); ++step) frames.at(step);
    if (frames.stepCount() > 0) frames.at(frames.stepCount() / 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file =
        size > 0 && data[0] == 'B' ? fileAroundBody(data + 1, size - 1) : std::vector<uint8_t>(data, data + size);
    cc::ReplayRecord record;
    try {
        record = cc::decodeReplay(file.data(), file.size());
    } catch (const cc::ReplayError& e) {
        if (!*e.what()) std::abort();
        return 0;
    }
    readEveryStep(record);
    const std::vector<uint8_t> again = cc::encodeReplay(record);
    const cc::ReplayRecord reread = cc::decodeReplay(again.data(), again.size());
    if (reread.format != record.format || reread.steps != record.steps || reread.bodyNames != record.bodyNames ||
        reread.lookOwners != record.lookOwners || reread.roundEnd != record.roundEnd || reread.marks != record.marks ||
        reread.cameras != record.cameras)
        std::abort();
    return 0;
}
