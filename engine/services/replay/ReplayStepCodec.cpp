/*
 * Turns one step's frame into bytes and back, as a keyframe that stands alone or as a delta that
 * lists what differs from the step before. write() picks the kind and puts it in the first byte,
 * and read() branches on that byte. A delta names bodies and looks by their place in the previous
 * frame, so steps have to be decoded in order, starting from a keyframe. Values read are checked
 * against ranges or the record's shape before they are used as indices or sizes.
 */
#include "engine/services/replay/ReplayStepCodec.h"

#include <cmath>

#include "engine/services/replay/ReplayLimits.h"

namespace cc::replay_steps {

namespace {

// Millimetres a body may be from the origin: a kilometre and more, far past every course.
constexpr int64_t kMaxMm = int64_t(1) << 30;

int32_t millimetres(ByteReader& in, int64_t base, const char* what) {
    const int64_t read = in.zigzag(what);
    // Two positions within the limit differ by at most twice the limit, so a larger change cannot
    // be valid. It is replaced by a value the next test rejects rather than added, as the sum
    // could overflow.
    const int64_t v = read < -2 * kMaxMm || read > 2 * kMaxMm ? kMaxMm + 1 : base + read;
    if (v < -kMaxMm || v > kMaxMm)
        in.fail(std::string(what) + " within " + std::to_string(kMaxMm) + " mm of the origin");
    return int32_t(v);
}

bool moved(const BodyPose& was, const BodyPose& now) {
    return was.xMm != now.xMm || was.yMm != now.yMm || was.angle != now.angle;
}

void writeChange(ByteWriter& out, const BodyPose& was, const BodyPose& now) {
    out.zigzag(int64_t(now.xMm) - was.xMm);
    out.zigzag(int64_t(now.yMm) - was.yMm);
    // The difference wraps at 16 bits, which gives the shorter way round: from 65530 to 10 is
    // written as 16, not -65520.
    out.zigzag(int16_t(uint16_t(now.angle - was.angle)));
}

void readChange(ByteReader& in, const BodyPose& was, BodyPose& now) {
    now.xMm = millimetres(in, was.xMm, "a change of x");
    now.yMm = millimetres(in, was.yMm, "a change of y");
    const int64_t turn = in.zigzag("a change of angle");
    if (turn < INT16_MIN || turn > INT16_MAX) in.fail("a change of angle of at most half a turn");
    // Adding in 16 bits undoes the wrap of writeChange: 65530 plus 16 gives 10 again.
    now.angle = uint16_t(was.angle + uint16_t(int16_t(turn)));
}

void writeLook(ByteWriter& out, const SpriteLook& look) {
    out.f32(look.color.r);
    out.f32(look.color.g);
    out.f32(look.color.b);
    out.f32(look.color.a);
    out.u8(look.flags);
}

float tint(ByteReader& in, const char* what) {
    const float v = in.f32(what);
    // Any four bytes make a float, NaN and infinity included, so these are turned away here.
    if (!std::isfinite(v)) in.fail(std::string(what) + " that is a finite number");
    return v;
}

void readLook(ByteReader& in, SpriteLook& look) {
    look.color.r = tint(in, "a sprite's red");
    look.color.g = tint(in, "a sprite's green");
    look.color.b = tint(in, "a sprite's blue");
    look.color.a = tint(in, "a sprite's alpha");
    look.flags = in.u8("a sprite's flags");
    if (look.flags & ~SpriteLook::kAllFlags) in.fail("a sprite's flags of at most " + std::to_string(SpriteLook::kAllFlags));
}

// What a look new in a delta step starts from.
constexpr SpriteLook kNoLook{{0, 0, 0, 0}, 0};

/// The look the step before had at `id`; a look new in this step starts from nothing.
const SpriteLook& lookBefore(const ReplayFrame& previous, size_t id) {
    return id < previous.looks.size() ? previous.looks[id] : kNoLook;
}

// The hints are candidates: entries that turn out equal are dropped here, but a change missing
// from them is not written. Both lists must be in ascending order, or the gaps below would wrap
// around.
void writeDelta(ByteWriter& out, const ReplayFrame& previous, const ReplayFrame& current, const StepHints& hints) {
    size_t movedCount = 0;
    // The count precedes the entries in the stream, so the candidates are gone through twice with
    // the same test.
    for (uint32_t i : hints.bodies) movedCount += moved(previous.bodies[i], current.bodies[i]);
    out.varint(movedCount);
    size_t next = 0;  // the first body the next gap counts from
    for (uint32_t i : hints.bodies) {
        if (!moved(previous.bodies[i], current.bodies[i])) continue;
        // The gap is the number of unmoved bodies skipped: if places 2, 5 and 6 moved, the gaps
        // are 2, 2 and 0.
        out.varint(i - next);
        writeChange(out, previous.bodies[i], current.bodies[i]);
        next = i + 1;
    }
    size_t changedCount = 0;
    // A new look equal to kNoLook is not counted, because the reader fills new places with that
    // same value.
    for (uint32_t id : hints.looks) changedCount += !(lookBefore(previous, id) == current.looks[id]);
    out.varint(current.looks.size());
    out.varint(changedCount);
    next = 0;
    for (uint32_t id : hints.looks) {
        if (lookBefore(previous, id) == current.looks[id]) continue;
        out.varint(id - next);
        writeLook(out, current.looks[id]);
        next = id + 1;
    }
}

void readKeyframe(ByteReader& in, ReplayFrame& current, const StreamShape& shape) {
    current.timeScale = uint32_t(in.varintUpTo(UINT32_MAX, "the time scale"));
    const size_t count = size_t(in.varintUpTo(replay_limits::kMaxBodies, "the number of bodies in the step"));
    // Without this, bodyCount - 1 below would wrap to a huge limit and let any id through.
    if (count > 0 && shape.bodyCount == 0) in.fail("no bodies in a step of a round without bodies");
    current.bodies.resize(count);
    for (BodyPose& b : current.bodies) {
        b.body = uint32_t(in.varintUpTo(shape.bodyCount - 1, "a body id below the body count"));
        b.xMm = millimetres(in, 0, "x");
        b.yMm = millimetres(in, 0, "y");
        b.angle = uint16_t(in.varintUpTo(65535, "an angle"));
    }
    current.looks.clear();
    // In format 1 the keyframe ends after its bodies, so reading on would eat into the next step.
    if (shape.format < 2) return;
    current.looks.resize(size_t(in.varintUpTo(shape.lookCount, "the number of looks, at most the record's")));
    for (SpriteLook& look : current.looks) readLook(in, look);
}

// Format 1 has no count or gaps: a change follows for each body, in the order of the step before.
void readWholeDelta(ByteReader& in, const ReplayFrame& previous, ReplayFrame& current) {
    for (size_t i = 0; i < current.bodies.size(); ++i) readChange(in, previous.bodies[i], current.bodies[i]);
}

void readMovedDelta(ByteReader& in, const ReplayFrame& previous, ReplayFrame& current, const StreamShape& shape) {
    const size_t count = current.bodies.size();
    const size_t movedCount = size_t(in.varintUpTo(count, "the number of bodies that moved, at most the step's"));
    size_t next = 0;
    for (size_t n = 0; n < movedCount; ++n) {
        // Capping the gap keeps the index inside the step and this subtraction from going below
        // zero. With 10 bodies and 3 moved, the first gap is at most 7; taking 7 leaves places 8
        // and 9, and the later gaps must be 0.
        const size_t left = count - next - (movedCount - n);  // room for the ones still to come
        next += size_t(in.varintUpTo(left, "the bodies skipped to the next one that moved, within the step"));
        readChange(in, previous.bodies[next], current.bodies[next]);
        ++next;
    }
    const size_t was = previous.looks.size();
    const size_t looks = size_t(in.varintUpTo(shape.lookCount, "the number of looks, at most the record's"));
    // Look ids stay valid from step to step, so within deltas the list may grow but not shrink.
    if (looks < was) in.fail("at least the " + std::to_string(was) + " looks of the step before");
    current.looks.resize(looks, kNoLook);
    const size_t changedCount = size_t(in.varintUpTo(looks, "the number of looks that changed, at most the step's"));
    next = 0;
    for (size_t n = 0; n < changedCount; ++n) {
        const size_t left = looks - next - (changedCount - n);
        next += size_t(in.varintUpTo(left, "the looks skipped to the next one that changed, within the step"));
        readLook(in, current.looks[next]);
        ++next;
    }
}

}  // namespace

// Order counts as well as membership: a delta carries places instead of ids, so the same bodies in
// another order need a keyframe.
bool sameBodies(const ReplayFrame& previous, const ReplayFrame& current) {
    if (previous.bodies.size() != current.bodies.size()) return false;
    for (size_t i = 0; i < current.bodies.size(); ++i)
        if (previous.bodies[i].body != current.bodies[i].body) return false;
    return true;
}

void write(ByteWriter& out, const ReplayFrame& previous, const ReplayFrame& current, bool keyframe,
           const StepHints& hints) {
    // A change in the bodies forces a keyframe even between the regular ones. This branch uses
    // neither the hints nor the previous frame, so it also serves the first step.
    if (keyframe || !sameBodies(previous, current)) {
        out.u8(kKeyframe);
        out.varint(current.timeScale);
        out.varint(current.bodies.size());
        for (const BodyPose& b : current.bodies) {
            out.varint(b.body);
            out.zigzag(b.xMm);
            out.zigzag(b.yMm);
            out.varint(b.angle);
        }
        out.varint(current.looks.size());
        for (const SpriteLook& look : current.looks) writeLook(out, look);
        return;
    }
    out.u8(kDelta);
    out.varint(current.timeScale);
    writeDelta(out, previous, current, hints);
}

void read(ByteReader& in, const ReplayFrame* previous, ReplayFrame& current, const StreamShape& shape) {
    const uint8_t kind = in.u8("a step kind");
    if (kind == kKeyframe) return readKeyframe(in, current, shape);
    if (kind != kDelta) in.fail("a step kind ('K' or 'D'), got byte " + std::to_string(kind));
    // The code below dereferences previous, so it relies on fail() not returning.
    if (!previous) in.fail("a keyframe ('K') first, got a delta");
    current.timeScale = uint32_t(in.varintUpTo(UINT32_MAX, "the time scale"));
    // Starting from a copy gives whatever the delta leaves out its former value, and gives the
    // bodies their ids, which a delta does not carry.
    current.bodies = previous->bodies;
    current.looks = previous->looks;
    if (shape.format < 2)
        readWholeDelta(in, *previous, current);
    else
        readMovedDelta(in, *previous, current, shape);
}

}  // namespace cc::replay_steps
