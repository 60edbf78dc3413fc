/*
 * Turns a ReplayRecord into the bytes of a replay file and back, and saves and loads such files. A
 * file holds the magic, a format version, a length-prefixed plain header, the packed and unpacked
 * body sizes, and the body packed by zlib. The header stays outside the packed part, so it can be
 * read alone. The write and read functions come in pairs that must keep the same fields in the
 * same order, and the format number decides which optional parts are present. Counts are checked
 * before memory is reserved for them.
 */
#include "engine/services/replay/ReplayFile.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/services/replay/ByteWriter.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayLimits.h"

namespace cc {

namespace {

// Eight chars with no terminating zero, so sizeof is exactly the number of bytes written and
// compared.
constexpr char kMagic[8] = {'C', 'C', 'R', 'E', 'P', 'L', 'A', 'Y'};
// zlib never packs more than about 1032 bytes into one; a body that claims more is damaged.
constexpr uint64_t kMaxPackingRatio = 1032;
const char* const kFile = "the file";
const char* const kBody = "the unpacked body";

// Signed fields are stored through the unsigned type of their width and cast back by
// readHeaderFields, so a score of -1 is written as FF FF FF FF.
void writeHeaderFields(ByteWriter& out, const ReplayHeader& h) {
    out.text(h.build);
    out.text(h.box2dVersion);
    out.u64(h.contentHash);
    out.u32(uint32_t(h.map));
    out.text(h.vehicle);
    out.u64(uint64_t(h.date));
    out.u32(uint32_t(h.score));
    out.u32(h.steps);
    out.f32(h.stepSeconds);
}

ReplayHeader readHeaderFields(ByteReader& in) {
    using namespace replay_limits;
    ReplayHeader h;
    h.build = in.text("the build", kMaxText);
    h.box2dVersion = in.text("the Box2D version", kMaxText);
    h.contentHash = in.u64("the content hash");
    h.map = int32_t(in.u32("the map"));
    h.vehicle = in.text("the vehicle", kMaxText);
    h.date = int64_t(in.u64("the date"));
    h.score = int32_t(in.u32("the score"));
    h.steps = in.u32("the number of steps");
    // Checked here because the limits on marks and camera views are later taken from this number.
    if (h.steps > kMaxSteps) in.fail("at most " + std::to_string(kMaxSteps) + " steps");
    h.stepSeconds = in.f32("the step length");
    // f32 has already refused NaN, which would pass both of these comparisons.
    if (h.stepSeconds <= 0 || h.stepSeconds > 1) in.fail("a step length above 0 and at most 1 second");
    return h;
}

/// The camera's views, each as its change from the one before (mostly a few millimetres).
void writeCameras(ByteWriter& out, const std::vector<ReplayCameraView>& views) {
    out.varint(views.size());
    // The first view is written as its change from a default view, and readCameras must start from
    // the same one.
    ReplayCameraView last;
    for (const ReplayCameraView& v : views) {
        // Widened to 64 bits, since two 32-bit values can lie further apart than 32 bits hold. An
        // x of 12500 followed by 12503 writes a change of 3, which is one byte.
        out.zigzag(int64_t(v.xMm) - last.xMm);
        out.zigzag(int64_t(v.yMm) - last.yMm);
        out.zigzag(int64_t(v.halfHeightMm) - last.halfHeightMm);
        last = v;
    }
}

void writeBody(ByteWriter& out, const ReplayRecord& r) {
    const ReplayInputs& i = r.inputs;
    out.zigzag(i.map);
    out.text(i.vehicle);
    out.zigzag(i.pose);
    out.f32(i.ratio);
    out.zigzag(i.ejectStep);
    out.u64(i.seed);
    out.zigzag(i.fps);
    out.text(r.roundEnd);
    out.varint(r.bodyNames.size());
    for (const std::string& name : r.bodyNames) out.text(name);
    // A record of format 1 is written without this part, as readBody will not look for it under
    // that number.
    if (r.format >= 2) {
        out.varint(r.lookOwners.size());
        for (const ReplayLookOwner& owner : r.lookOwners) {
            out.varint(owner.body);
            out.varint(owner.place);
        }
    }
    out.varint(r.keyframeSteps);
    out.varint(r.secondHashes.size());
    for (uint64_t h : r.secondHashes) out.u64(h);
    out.varint(r.marks.size());
    for (const ReplayMark& m : r.marks) {
        out.varint(m.step);
        out.u8(uint8_t(m.kind));
        out.zigzag(m.value);
    }
    // The size goes first so that the reader knows where the stream ends and the camera views
    // begin.
    out.varint(r.steps.size());
    out.bytes(r.steps.data(), r.steps.size());
    if (r.format >= 3) writeCameras(out, r.cameras);
}

// Refuses what a plain cast would cut: 4294967297 would otherwise come back as 1.
int32_t smallNumber(ByteReader& in, const char* what) {
    const int64_t v = in.zigzag(what);
    if (v < INT32_MIN || v > INT32_MAX) in.fail(std::string(what) + " that fits 32 bits");
    return int32_t(v);
}

/// The sprites on the bodies, each on a body of the record.
void readLookOwners(ByteReader& in, ReplayRecord& r) {
    const size_t count = size_t(in.varintUpTo(replay_limits::kMaxLooks, "the number of sprite looks"));
    // Without bodies, size() - 1 below would wrap round to the largest number and let any body id
    // through.
    if (count > 0 && r.bodyNames.empty()) in.fail("no sprite looks in a round without bodies");
    r.lookOwners.reserve(count);
    for (size_t n = 0; n < count; ++n) {
        ReplayLookOwner owner;
        owner.body = uint32_t(in.varintUpTo(r.bodyNames.size() - 1, "a look's body id below the body count"));
        owner.place = uint32_t(in.varintUpTo(replay_limits::kMaxLooks, "a look's place on its body"));
        r.lookOwners.push_back(owner);
    }
}

/// Marks in step order, each at a recorded step (or the one after the last, for the round's end).
void readMarks(ByteReader& in, ReplayRecord& r) {
    const size_t count = size_t(in.varintUpTo(replay_limits::kMaxMarks, "the number of marks"));
    r.marks.reserve(count);
    uint32_t last = 0;
    for (size_t n = 0; n < count; ++n) {
        ReplayMark m;
        m.step = uint32_t(in.varintUpTo(r.header.steps, "a mark's step, at most the number of steps"));
        // Equal steps pass, so several marks can share one step.
        if (m.step < last) in.fail("marks in step order");
        const uint8_t kind = in.u8("a mark's kind");
        // Tested before the cast, so that m.kind holds only numbers in the known range.
        if (kind == 0 || kind > kLastReplayMarkKind)
            in.fail("a mark kind from 1 to " + std::to_string(kLastReplayMarkKind) + ", got " + std::to_string(kind));
        m.kind = ReplayMarkKind(kind);
        m.value = smallNumber(in, "a mark's value");
        r.marks.push_back(m);
        last = m.step;
    }
}

// Rebuilds one camera value from the one before it and the stored change: 12500 and a change of 3
// give 12503.
int32_t addDelta(ByteReader& in, int32_t last, const char* what) {
    const int64_t v = int64_t(last) + in.zigzag(what);
    if (v < INT32_MIN || v > INT32_MAX) in.fail(std::string(what) + " that keeps the value within 32 bits");
    return int32_t(v);
}

/// None, or one view a step; a half height of 0 is a step the round drew without a camera.
void readCameras(ByteReader& in, ReplayRecord& r) {
    const size_t count = size_t(in.varintUpTo(r.header.steps, "the number of camera views, at most the steps"));
    // Either every step has a view or none has, so a view's index is its step.
    if (count != 0 && count != r.header.steps) in.fail("no camera views or one for each of the " +
                                                       std::to_string(r.header.steps) + " steps");
    r.cameras.reserve(count);
    ReplayCameraView last;
    for (size_t n = 0; n < count; ++n) {
        ReplayCameraView v;
        v.xMm = addDelta(in, last.xMm, "a camera view's x change");
        v.yMm = addDelta(in, last.yMm, "a camera view's y change");
        v.halfHeightMm = addDelta(in, last.halfHeightMm, "a camera view's height change");
        // Only the rebuilt height has a sign rule; the change itself may be negative when the view
        // shrinks.
        if (v.halfHeightMm < 0) in.fail("a camera view's half height of at least 0 mm");
        r.cameras.push_back(v);
        last = v;
    }
}

// Needs r.header and r.format filled in already: marks and cameras are checked against the
// header's step count, and the format selects the optional parts. The order of the reads mirrors
// writeBody.
void readBody(ByteReader& in, ReplayRecord& r) {
    using namespace replay_limits;
    ReplayInputs& i = r.inputs;
    i.map = smallNumber(in, "the input map");
    i.vehicle = in.text("the input vehicle", kMaxText);
    i.pose = smallNumber(in, "the input pose");
    i.ratio = in.f32("the launch ratio");
    i.ejectStep = smallNumber(in, "the eject step");
    i.seed = in.u64("the seed");
    i.fps = smallNumber(in, "the frame rate");
    r.roundEnd = in.text("the round_end line", kMaxText);
    const size_t names = size_t(in.varintUpTo(kMaxBodies, "the number of bodies"));
    r.bodyNames.reserve(names);
    for (size_t n = 0; n < names; ++n) r.bodyNames.push_back(in.text("a body name", kMaxText));
    if (r.format >= 2) readLookOwners(in, r);
    r.keyframeSteps = uint32_t(in.varintUpTo(kMaxKeyframeSteps, "the keyframe interval"));
    const size_t hashes = size_t(in.varintUpTo(kMaxSteps, "the number of hashes"));
    // Taking the hashes as one block proves that they are all there before room is reserved for
    // them.
    const uint8_t* hashBytes = in.bytes(hashes * 8, "the seconds' hashes");
    // in has already moved past the block, so its start is the offset less the block's size: three
    // hashes starting at 100 leave the offset at 124, and 124 - 24 = 100. Errors then name the
    // place in the whole body.
    ByteReader hashReader(hashBytes, hashes * 8, kBody, in.offset() - hashes * 8);
    r.secondHashes.reserve(hashes);
    for (size_t n = 0; n < hashes; ++n) r.secondHashes.push_back(hashReader.u64("a hash"));
    readMarks(in, r);
    const size_t streamSize = size_t(in.varintUpTo(kMaxBodyBytes, "the step stream's size"));
    const uint8_t* stream = in.bytes(streamSize, "the step stream");
    r.steps.assign(stream, stream + streamSize);
    if (r.format >= 3) readCameras(in, r);
    in.expectEnd(kBody);
}

/// Checks the magic and the version, and returns the header length; `version` is set to the file's.
uint32_t readPreamble(ByteReader& in, uint16_t& version) {
    const uint8_t* magic = in.bytes(sizeof kMagic, "the magic \"CCREPLAY\"");
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        // in now stands after the magic, so a fresh reader is used to report byte 0.
        ByteReader at(magic, sizeof kMagic, kFile);
        at.fail("the magic \"CCREPLAY\" (this is not a replay file)");
    }
    version = in.u16("the format version");
    if (version == 0 || version > kReplayFormatVersion)
        throw ReplayError("the replay's format is version " + std::to_string(version) +
                          ", made by a newer game; this build reads up to version " +
                          std::to_string(kReplayFormatVersion));
    // This limit is a loose one; readHeader's call to bytes checks that the header is really that
    // long.
    return uint32_t(in.varintUpTo(replay_limits::kMaxFileBytes, "the header length"));
}

ReplayHeader readHeader(ByteReader& in, uint16_t& version) {
    const uint32_t length = readPreamble(in, version);
    // Taken before bytes moves the reader on. With a one-byte length it is 8 + 2 + 1 = 11.
    const size_t start = in.offset();
    // A reader of its own keeps the fields from running on into the body sizes, and the base makes
    // its errors count from the start of the file.
    ByteReader fields(in.bytes(length, "the header fields"), length, kFile, start);
    ReplayHeader h = readHeaderFields(fields);
    // A length larger than the fields need is an error too, not padding to skip.
    fields.expectEnd("the header");
    return h;
}

}  // namespace

std::vector<uint8_t> encodeReplay(const ReplayRecord& record) {
    std::vector<uint8_t> header, body, file;
    ByteWriter headerOut(header), bodyOut(body), out(file);
    writeHeaderFields(headerOut, record.header);
    writeBody(bodyOut, record);
    // The worst case for a body of this size; compress2 then lowers packedSize to what it really
    // used, so the writes below take packedSize and not packed.size().
    uLongf packedSize = compressBound(uLong(body.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, body.data(), uLong(body.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("replay: zlib could not pack the body");
    out.bytes(reinterpret_cast<const uint8_t*>(kMagic), sizeof kMagic);
    if (record.format == 0 || record.format > kReplayFormatVersion)
        throw std::runtime_error("replay: no format " + std::to_string(record.format) + " to write it in");
    out.u16(record.format);
    out.varint(header.size());
    out.bytes(header.data(), header.size());
    out.u32(uint32_t(packedSize));
    // Stored because decodeReplay has to make the whole buffer before it can unpack.
    out.u32(uint32_t(body.size()));
    out.bytes(packed.data(), packedSize);
    return file;
}

// Reads no further than the header, so damage in the body goes unnoticed here.
ReplayHeader decodeReplayHeader(const uint8_t* data, size_t size) {
    ByteReader in(data, size, kFile);
    uint16_t version = 0;
    return readHeader(in, version);
}

ReplayRecord decodeReplay(const uint8_t* data, size_t size) {
    using namespace replay_limits;
    ByteReader in(data, size, kFile);
    if (size > kMaxFileBytes) in.fail("a file of at most " + std::to_string(kMaxFileBytes) + " bytes");
    ReplayRecord record;
    record.header = readHeader(in, record.format);
    const uint32_t packedSize = in.u32("the packed body's size");
    // Kept so that a bad size can be reported at its own place, which in has passed by then.
    const size_t unpackedAt = in.offset();
    const uint32_t unpackedSize = in.u32("the unpacked body's size");
    // Stops a small file from claiming a huge buffer: 100 packed bytes may unpack to at most 100 *
    // 1032 + 64 = 103264. The product is made in 64 bits so that it cannot wrap.
    if (unpackedSize > kMaxBodyBytes || unpackedSize > uint64_t(packedSize) * kMaxPackingRatio + 64) {
        ByteReader at(data, size, kFile, unpackedAt);
        at.fail("an unpacked size of at most " + std::to_string(kMaxBodyBytes) +
                " bytes that the packed size can hold");
    }
    const size_t packedAt = in.offset();
    const uint8_t* packed = in.bytes(packedSize, "the packed body");
    // The packed body must be the last thing in the file, which is settled before any unpacking.
    in.expectEnd(kFile);
    std::vector<uint8_t> body(unpackedSize);
    uLongf got = unpackedSize;
    const int status = uncompress(body.data(), &got, packed, packedSize);
    // A stream that unpacks to fewer bytes than stated still returns Z_OK, so the length is
    // compared as well.
    if (status != Z_OK || got != unpackedSize) {
        ByteReader at(data, size, kFile, packedAt);
        at.fail("a zlib body that unpacks to " + std::to_string(unpackedSize) + " bytes (" +
                (status == Z_OK ? "it unpacks to " + std::to_string(got) : std::string(zError(status))) + ")");
    }
    ByteReader bodyIn(body.data(), body.size(), kBody);
    readBody(bodyIn, record);
    // Not used afterwards: it is built so that a record its constructor throws on is turned away
    // here and not when it is played.
    ReplayFrames check(record);
    return record;
}

// Writes beside the target and renames at the end, so a write that fails leaves an earlier replay
// at path as it was. The half-written ".part" file may stay behind and is overwritten by the next
// save.
void saveReplay(const std::filesystem::path& path, const ReplayRecord& record) {
    const std::vector<uint8_t> bytes = encodeReplay(record);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the stream before the rename, as Windows may refuse to rename an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Catches a file that would not open as well as a failed write, since both leave the
        // stream in a failed state; the flush brings out errors still hidden by buffering.
        if (!out.flush())
            throw std::runtime_error("replay " + path.string() + ": could not write " + temporary.string());
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) throw std::runtime_error("replay " + path.string() + ": could not save it (" + error.message() + ")");
}

ReplayRecord loadReplay(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw ReplayError("replay " + path.string() + ": cannot read it (" + error.message() + ")");
    // Checked before the buffer is made, so an oversized file costs no memory.
    if (size > replay_limits::kMaxFileBytes)
        throw ReplayError("replay " + path.string() + ": " + std::to_string(size) +
                          " bytes is larger than a replay may be (" + std::to_string(replay_limits::kMaxFileBytes) +
                          ")");
    std::vector<uint8_t> bytes(size);
    std::ifstream in(path, std::ios::binary);
    // A file that will not open, or has become shorter since its size was taken, fails here.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        throw ReplayError("replay " + path.string() + ": cannot read it");
    try {
        return decodeReplay(bytes.data(), bytes.size());
    } catch (const ReplayError& e) {
        // Puts the path in front of the decoder's message, which knows only offsets; other
        // exception types pass through unchanged.
        throw ReplayError("replay " + path.string() + ": " + e.what());
    }
}

}  // namespace cc
