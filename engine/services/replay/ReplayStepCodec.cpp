#include "engine/services/replay/ReplayStepCodec.h"

#include "engine/services/replay/ReplayLimits.h"

namespace cc::replay_steps {

namespace {

// Millimetres a body may be from the origin: a kilometre and more, far past every course.
constexpr int64_t kMaxMm = int64_t(1) << 30;

int32_t millimetres(ByteReader& in, int64_t base, const char* what) {
    const int64_t read = in.zigzag(what);
    const int64_t v = read < -2 * kMaxMm || read > 2 * kMaxMm ? kMaxMm + 1 : base + read;
    if (v < -kMaxMm || v > kMaxMm)
        in.fail(std::string(what) + " within " + std::to_string(kMaxMm) + " mm of the origin");
    return int32_t(v);
}

}  // namespace

bool sameBodies(const ReplayFrame& previous, const ReplayFrame& current) {
    if (previous.bodies.size() != current.bodies.size()) return false;
    for (size_t i = 0; i < current.bodies.size(); ++i)
        if (previous.bodies[i].body != current.bodies[i].body) return false;
    return true;
}

void write(ByteWriter& out, const ReplayFrame& previous, const ReplayFrame& current, bool keyframe) {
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
        return;
    }
    out.u8(kDelta);
    out.varint(current.timeScale);
    for (size_t i = 0; i < current.bodies.size(); ++i) {
        const BodyPose &b = current.bodies[i], &was = previous.bodies[i];
        out.zigzag(int64_t(b.xMm) - was.xMm);
        out.zigzag(int64_t(b.yMm) - was.yMm);
        out.zigzag(int16_t(uint16_t(b.angle - was.angle)));
    }
}

void read(ByteReader& in, const ReplayFrame* previous, ReplayFrame& current, uint32_t bodyCount) {
    const uint8_t kind = in.u8("a step kind");
    if (kind == kKeyframe) {
        current.timeScale = uint32_t(in.varintUpTo(UINT32_MAX, "the time scale"));
        const size_t count = size_t(in.varintUpTo(replay_limits::kMaxBodies, "the number of bodies in the step"));
        if (count > 0 && bodyCount == 0) in.fail("no bodies in a step of a round without bodies");
        current.bodies.resize(count);
        for (BodyPose& b : current.bodies) {
            b.body = uint32_t(in.varintUpTo(bodyCount - 1, "a body id below the body count"));
            b.xMm = millimetres(in, 0, "x");
            b.yMm = millimetres(in, 0, "y");
            b.angle = uint16_t(in.varintUpTo(65535, "an angle"));
        }
        return;
    }
    if (kind != kDelta) {
        in.fail("a step kind ('K' or 'D'), got byte " + std::to_string(kind));
    }
    if (!previous) in.fail("a keyframe ('K') first, got a delta");
    current.timeScale = uint32_t(in.varintUpTo(UINT32_MAX, "the time scale"));
    current.bodies.resize(previous->bodies.size());
    for (size_t i = 0; i < current.bodies.size(); ++i) {
        const BodyPose& was = previous->bodies[i];
        BodyPose& b = current.bodies[i];
        b.body = was.body;
        b.xMm = millimetres(in, was.xMm, "a change of x");
        b.yMm = millimetres(in, was.yMm, "a change of y");
        int64_t turn = in.zigzag("a change of angle");
        if (turn < INT16_MIN || turn > INT16_MAX) in.fail("a change of angle of at most half a turn");
        b.angle = uint16_t(was.angle + uint16_t(int16_t(turn)));
    }
}

}  // namespace cc::replay_steps
