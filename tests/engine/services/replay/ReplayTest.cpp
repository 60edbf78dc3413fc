// Replays: a recorded world read back frame by frame at any step, in any order; damaged files
// refused with the byte and what was expected there; two recordings compared step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../physics/PhysicsFixture.h"
#include "engine/services/replay/ReplayDivergence.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayRecorder.h"

namespace cc::test {
namespace {

/// What the recording should hold for a body: its pose now, to the millimetre and 1/65536 turn.
struct SeenPose {
    std::string name;
    int32_t xMm, yMm;
    // A whole turn is 65536, so the angle wraps: 0 and 360 degrees give the same value, and
    // equality needs no tolerance.
    uint16_t angle;
    bool operator==(const SeenPose&) const = default;
};

// Rounds to the nearest unit, so a y of 1.2346 m becomes 1235. A negative rotation wraps through
// the mask: -90 degrees is -16384, kept as 49152.
SeenPose seenPose(const Rigidbody& rb) {
    return {rb.gameObject().name(), int32_t(std::lrint(double(rb.position().x) * 1000)),
            int32_t(std::lrint(double(rb.position().y) * 1000)),
            uint16_t(std::lrint(double(rb.rotation()) / 360 * 65536) & 0xffff)};
}

/// Notes the poses of the bodies it is given after every fixed step, as the recorder sees them.
struct PoseWatcher : EngineSystem {
    void fixedStep(float) override {
        seen.emplace_back();
        for (Rigidbody* rb : *moving) seen.back().push_back(seenPose(*rb));
    }
    // Has to be set before the first fixed step, which dereferences it unchecked. The list belongs
    // to the code that drives the engine, which may change it between frames.
    const std::vector<Rigidbody*>* moving = nullptr;
    std::vector<std::vector<SeenPose>> seen;
};

/// A recorded world of its own: a ground, a falling crate and a spinning ball thrown sideways; a
/// second crate joins at step 40 and the ball goes after step 80, so the record has keyframes between
/// seconds too. `nudgeAt` pushes the crate before that step.
struct RecordedWorld {
    // Used both as the fixed step and as the length of each frame, so one call of frame() makes
    // one step and the loop counter below is also the step's number in the record.
    static constexpr double kStep = 1.0 / 60.0;

    // The default of -1 equals no step of the loop, so the crate is then never pushed.
    explicit RecordedWorld(int nudgeAt = -1) {
        registerEngineTypes(engine.types());
        engine.time().setFixedDeltaTime(float(kStep));
        // The ground is left out of the moving list: frames of the record are compared with that
        // list in full, and they hold no static body.
        body("ground", {0, -0.5f}, false).setBodyType(BodyType::Static);
        recorder = &engine.addSystem<ReplayRecorder>(engine);
        recorder->begin();
        Rigidbody& crate = body("crate", {0, 6}, true);
        Rigidbody* ball = &body("ball", {-3, 4}, false);
        ball->setVelocity({4, 3});
        ball->setAngularVelocity(400);
        // Kept in the order the bodies were created, since poses are compared by position in the
        // list and not by name.
        std::vector<Rigidbody*> moving{&crate, ball};
        PoseWatcher& watcher = engine.addSystem<PoseWatcher>();
        watcher.moving = &moving;
        for (int step = 0; step < 130; ++step) {
            // Pushed before the frame runs, so this very step already differs: 0.2 m/s over 1/60 s
            // is about 3 mm, more than the millimetre a pose is rounded to.
            if (step == nudgeAt) crate.setVelocity(crate.velocity() + Vec2{0.2f, 0});
            // Both the new body and the mark come before the frame, so step 40 is the first to
            // hold the late crate and the step the mark carries.
            if (step == 40) {
                moving.push_back(&body("late crate", {2, 9}, true));
                recorder->mark(ReplayMarkKind::Hit, 120);
            }
            if (step == 80) engine.destroy(&ball->gameObject());  // goes at the end of the frame
            engine.frame(kStep);
            // Erased only after the frame, because step 80 still has the ball. Index 1 is the
            // ball: the crate is before it and the late crate was appended behind. Leaving it in
            // would make the next step read a destroyed body.
            if (step == 80) moving.erase(moving.begin() + 1);
        }
        seen = std::move(watcher.seen);
        recorder->stop();
        // Filled in by hand so that the file round trip has a text and a non-ASCII name to carry.
        record().roundEnd = R"({"event":"round_end","total":12})";
        record().header.vehicle = "病床";
    }
    // The layer collision settings are reached without an engine, so they are put back here for
    // the tests that follow.
    ~RecordedWorld() { Physics::resetLayerCollisions(); }

    Rigidbody& body(const std::string& name, Vec2 at, bool square) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto& rb = o.addBehaviour<Rigidbody>();
        if (square)
            o.addBehaviour<BoxCollider>();
        else if (name == "ground")
            o.addBehaviour<BoxCollider>().setSize({40, 1});
        else
            o.addBehaviour<CircleCollider>().setRadius(0.5f);
        return rb;
    }
    ReplayRecord& record() { return recorder->record(); }

    Engine engine;
    ReplayRecorder* recorder = nullptr;
    std::vector<std::vector<SeenPose>> seen;  // every step's moving bodies, as the world held them
};

// A frame names its bodies by index into the record's name table, so the record must be the one
// the frame was read from. The frame's order is kept.
std::vector<SeenPose> posesIn(const ReplayFrame& frame, const ReplayRecord& record) {
    std::vector<SeenPose> poses;
    for (const BodyPose& b : frame.bodies) poses.push_back({record.bodyNames[b.body], b.xMm, b.yMm, b.angle});
    return poses;
}

TEST(Replays, EveryStepReadsBackAsRecordedForwardsBackwardsAndByJumps) {
    RecordedWorld world;
    const std::vector<std::vector<SeenPose>>& seen = world.seen;
    const std::vector<uint8_t> file = encodeReplay(world.record());
    // Everything below reads the decoded copy, so the comparison with the watched poses covers the
    // file format as well as the frames.
    const ReplayRecord read = decodeReplay(file.data(), file.size());
    EXPECT_EQ(read.header.vehicle, "病床");
    EXPECT_EQ(read.roundEnd, R"({"event":"round_end","total":12})");
    EXPECT_EQ(read.marks, (std::vector<ReplayMark>{{40, ReplayMarkKind::Hit, 120}}));
    ReplayFrames frames(read);
    // Stops the test on a mismatch, because the loops index the watched poses by step.
    ASSERT_EQ(frames.stepCount(), seen.size());
    for (uint32_t s = 0; s < frames.stepCount(); ++s) {
        SCOPED_TRACE("forwards, step " + std::to_string(s));
        EXPECT_EQ(frames.at(s).step, s);
        EXPECT_EQ(posesIn(frames.at(s), read), seen[s]);
    }
    // The counter is unsigned, so it is tested before it is lowered: the body runs for 129 down to
    // 0 and the loop ends without wrapping.
    for (uint32_t s = frames.stepCount(); s-- > 0;) {
        SCOPED_TRACE("backwards, step " + std::to_string(s));
        EXPECT_EQ(posesIn(frames.at(s), read), seen[s]);
    }
    // The jumps take in both ends, the late crate's arrival (absent at 39, there at 40), the
    // ball's last step, 80, and the start of the second second at 60.
    for (uint32_t s : {129u, 0u, 79u, 80u, 40u, 39u, 100u, 60u, 61u}) {
        SCOPED_TRACE("jump to step " + std::to_string(s));
        EXPECT_EQ(posesIn(frames.at(s), read), seen[s]);
    }
    EXPECT_THROW(frames.at(130), ReplayError);
}

TEST_F(PhysicsScene, ReplaysKeepSlowMotionWithEachStep) {
    ReplayRecorder& recorder = engine.addSystem<ReplayRecorder>(engine);
    recorder.begin();
    box("crate", {0, 6});
    steps(3);
    engine.time().timeScale = 1.0f / 16;
    steps(16 * 3);  // three steps in slow motion
    ReplayFrames frames(recorder.record());
    // Three steps at full speed, then 48 frames at 1/16 that add up to three more: steps 0 to 2
    // and 3 to 5.
    ASSERT_EQ(frames.stepCount(), 6u);
    EXPECT_EQ(frames.at(2).timeScaleValue(), 1.0f);
    EXPECT_EQ(frames.at(3).timeScaleValue(), 1.0f / 16);
}

TEST_F(PhysicsScene, ReplaysDrawABodyOutOfTheSimulationWhereItsTransformIs) {
    ReplayRecorder& recorder = engine.addSystem<ReplayRecorder>(engine);
    recorder.begin();
    Rigidbody& part = ball("part", {0, 10});
    part.setAngularVelocity(200);
    Rigidbody& arrow = box("arrow", {1, 10}, {0.8f, 0.1f});  // stuck in the part: follows it
    arrow.setSimulated(false);
    arrow.gameObject().setParent(&part.gameObject());
    Rigidbody& parked = box("parked", {5, 3}, {0.8f, 0.1f});  // waiting where it was put
    parked.setSimulated(false);
    std::vector<std::vector<SeenPose>> expected;
    for (int i = 0; i < 40; ++i) {
        steps(1);
        // The two bodies out of the simulation are expected from their transforms, or from where
        // they were put, and not through the rigidbody as the part is. The order is that of
        // creation.
        expected.push_back({seenPose(part),
                            {"arrow", int32_t(std::lrint(double(arrow.transform().position().x) * 1000)),
                             int32_t(std::lrint(double(arrow.transform().position().y) * 1000)),
                             uint16_t(std::lrint(double(arrow.transform().rotation()) / 360 * 65536) & 0xffff)},
                            {"parked", 5000, 3000, 0}});
    }
    ReplayFrames frames(recorder.record());
    for (uint32_t s = 0; s < frames.stepCount(); ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        EXPECT_EQ(posesIn(frames.at(s), recorder.record()), expected[s]);
    }
    // Guards against a pass in which nothing moved: the arrow starts at 10000 mm and must have
    // dropped over a metre.
    EXPECT_LT(expected.back()[1].yMm, 9000) << "the arrow fell with the part";
}

TEST_F(PhysicsScene, BodiesAtRestCostNothingInAStepAfterTheFirst) {
    ReplayRecorder& recorder = engine.addSystem<ReplayRecorder>(engine);
    recorder.begin();
    for (int i = 0; i < 100; ++i) box("arrow", {float(i) * 0.2f, 20}, {0.8f, 0.1f}).setSimulated(false);
    box("crate", {0, 6});
    steps(2);
    // Measured after two steps, so the first one, which has to store every arrow, is outside the
    // count. The 30 steps that follow end at step 31, before a second is full.
    const size_t before = recorder.record().steps.size();
    steps(30);
    const ReplayRecord& record = recorder.record();
    // The limit is 480 bytes for 30 steps. Even one byte for each of the 100 arrows in each step
    // would take 3000.
    EXPECT_LT(record.steps.size() - before, 30u * 16) << "each step holds the falling crate, not the waiting arrows";
    ReplayFrames frames(record);
    EXPECT_EQ(frames.at(31).bodies.size(), 101u);
    // The last arrow was put at 99 * 0.2 = 19.8 m, and step 31 must still give that although the
    // arrow was stored long before.
    EXPECT_EQ(frames.at(31).bodies[99].xMm, 19800) << "a body that did not move stays where it was";
}

TEST(Replays, AFileOfTheFirstFormatStillReadsAndWritesBackAsItWas) {
    const std::filesystem::path old = CRASHCOURSE_TEST_DIR "/../fuzz/corpus/replay_file/map0_on_foot_format1.ccreplay";
    const ReplayRecord record = loadReplay(old);
    EXPECT_EQ(record.format, 1);
    ReplayFrames frames(record);
    ASSERT_GT(frames.stepCount(), 100u);
    EXPECT_TRUE(frames.at(frames.stepCount() - 1).looks.empty());
    EXPECT_NE(frames.at(100).bodies, frames.at(20).bodies) << "the figure moves";
    // The record keeps the format it was read with, and encoding follows it, so the old file is
    // not raised to the newest format on the way.
    const std::vector<uint8_t> again = encodeReplay(record);
    const ReplayRecord reread = decodeReplay(again.data(), again.size());
    EXPECT_EQ(reread.format, 1);
    EXPECT_EQ(reread.steps, record.steps);
}

/// A copy of `file` with one change made to it.
std::vector<uint8_t> changed(std::vector<uint8_t> file, const std::function<void(std::vector<uint8_t>&)>& change) {
    change(file);
    return file;
}

// Gives the refusal's message, or "accepted", which contains none of the expected fragments, so a
// damaged file that decodes fails its case. Another kind of exception is not caught and fails the
// test too.
std::string refusal(const std::vector<uint8_t>& file) {
    try {
        decodeReplay(file.data(), file.size());
    } catch (const ReplayError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(Replays, DamagedTruncatedAndFutureFilesAreRefusedWithTheirReason) {
    RecordedWorld world;
    const ReplayRecord& record = world.record();
    const std::vector<uint8_t> good = encodeReplay(record);
    // These four copies are damaged before encoding, so they pack into well-formed files and get
    // as far as the checks on the content. Changing bytes of the finished file tests the outer
    // layers instead.
    ReplayRecord brokenStream = record;
    brokenStream.steps[0] = 'X';  // the first step's kind
    ReplayRecord wrongHash = record;
    wrongHash.secondHashes[1] ^= 1;
    ReplayRecord fewViews = record;
    fewViews.cameras.resize(3);
    ReplayRecord negativeView = record;
    negativeView.cameras[5].halfHeightMm = -1;
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        // Fragments that must all occur in the message, in no set order.
        std::vector<std::string> says;
    } cases[] = {
        {"not a replay", changed(good, [](auto& f) { f[0] = 'X'; }), {"at byte 0 of the file", "not a replay"}},
        {"a newer format",
         changed(good, [](auto& f) { f[8] = kReplayFormatVersion + 1; }),
         {"version 4", "newer game", "reads up to version 3"}},
        {"cut inside the header", std::vector<uint8_t>(good.begin(), good.begin() + 20), {"of the file", "data ends"}},
        {"cut inside the body", std::vector<uint8_t>(good.begin(), good.end() - 10), {"the packed body", "data ends"}},
        {"bytes after the end", changed(good, [](auto& f) { f.push_back(0); }), {"1 more bytes follow"}},
        {"a damaged packed body",
         changed(good, [](auto& f) { f[f.size() - 40] ^= 0xff; }),
         {"a zlib body that unpacks to"}},
        {"a step of no kind",
         encodeReplay(brokenStream),
         {"at byte 0 of the step stream", "a keyframe ('K') at step 0"}},
        {"a second that does not match its hash",
         encodeReplay(wrongHash),
         {"of the step stream", "to match its second's hash"}},
        {"camera views for some steps only",
         encodeReplay(fewViews),
         {"of the unpacked body", "one for each of the 130 steps"}},
        {"a view of negative height", encodeReplay(negativeView), {"half height of at least 0 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = refusal(c.file);
        for (const std::string& part : c.says) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(Replays, AnUnpackedSizeThePackedBodyCannotHoldIsRefusedBeforeAnythingIsAllocated) {
    RecordedWorld world;
    std::vector<uint8_t> file = encodeReplay(world.record());
    const ReplayHeader header = decodeReplayHeader(file.data(), file.size());
    EXPECT_EQ(header.steps, 130u);
    // The packed size (u32) and the unpacked size (u32) come right before the packed body; the
    // unpacked one is made to claim 2 GiB.
    size_t at = 0;
    // Finds the sizes without knowing the header's length: the packed size is the number that,
    // with its own offset and the 8 bytes of the two sizes, gives the file's length. In a file of
    // 1000 bytes, 792 at offset 200 fits, and the unpacked size is then at 204.
    for (size_t i = 0; i + 8 <= file.size(); ++i) {
        uint32_t packed = uint32_t(file[i] | file[i + 1] << 8 | file[i + 2] << 16 | uint32_t(file[i + 3]) << 24);
        if (packed + i + 8 == file.size()) {
            at = i + 4;
            break;
        }
    }
    // A match sets this to at least 4, so 0 means none was found.
    ASSERT_GT(at, 0u);
    // The sizes are little-endian, so this is the top byte: 0x80 there makes the number at least
    // 2^31, whatever the lower bytes hold.
    file[at + 3] = 0x80;
    EXPECT_NE(refusal(file).find("an unpacked size of at most"), std::string::npos) << refusal(file);
}

TEST(Replays, TwoRecordingsPartAtTheFirstStepThatDiffers) {
    RecordedWorld first, same, nudged(25);
    // Holds only while the simulation is repeatable: two worlds built alike must record the same
    // steps.
    EXPECT_EQ(firstDivergentStep(first.record(), same.record()), std::nullopt);
    EXPECT_EQ(firstDivergentStep(first.record(), nudged.record()), 25u);
}

}  // namespace
}  // namespace cc::test
