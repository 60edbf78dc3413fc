// A replay placed on a scene: each body of the frame the stage starts from is matched to the body
// of its name in the scene, and every step puts it where the record has it, out of the simulation;
// a body of the same name that only earlier steps have (the figure a vehicle replaced) is not the
// one the scene's body follows.
#include <gtest/gtest.h>

#include "../../physics/PhysicsFixture.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayRecorder.h"
#include "engine/services/replay/ReplayStage.h"

namespace cc::test {
namespace {

TEST_F(PhysicsScene, AReplayStagePutsTheScenesBodiesWhereTheRecordHasThem) {
    ReplayRecorder& recorder = engine.addSystem<ReplayRecorder>(engine);
    recorder.begin();
    ground();
    Rigidbody& replaced = box("Figure", {-5, 3});
    steps(5);
    engine.destroyImmediate(&replaced.gameObject());
    Rigidbody& figure = box("Figure", {0, 6});
    Rigidbody& crate = box("crate", {2, 8});
    steps(60);
    recorder.stop();
    const ReplayRecord record = recorder.record();
    ReplayFrames frames(record);
    const uint32_t start = 5;

    figure.gameObject().transform().setPosition({40, 40});
    ReplayStage stage(engine, record, frames.at(start));
    EXPECT_FALSE(figure.simulated());
    EXPECT_FALSE(crate.simulated());
    for (uint32_t step : {64u, 20u, 5u}) {
        SCOPED_TRACE(step);
        const ReplayFrame& frame = frames.at(step);
        stage.show(frame);
        for (const BodyPose& pose : frame.bodies) {
            const std::string& name = record.bodyNames[pose.body];
            const Rigidbody& body = name == "crate" ? crate : figure;
            EXPECT_NEAR(body.transform().position().x, pose.position().x, 1e-4) << name;
            EXPECT_NEAR(body.transform().position().y, pose.position().y, 1e-4) << name;
            EXPECT_NEAR(body.transform().rotation(), pose.degrees(), 1e-3) << name;
        }
    }
}

}  // namespace
}  // namespace cc::test
