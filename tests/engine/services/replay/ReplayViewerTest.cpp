// The replay viewer over the scene that was recorded: it shows the record's step, never steps the
// simulation, takes its keys before the scene's behaviours and gives the round back as it ended.
#include <gtest/gtest.h>

#include "../../physics/PhysicsFixture.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayRecorder.h"
#include "engine/services/replay/ReplayViewer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace cc::test {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Two crates falling onto a ground and settling, recorded for two seconds; with `dropFirst`, the
/// first crate goes after the first step, as a round drops the figure it replaces. The first crate
/// carries a bruise sprite on a child; `beforeFrame` may change the world before each frame.
struct RecordedCrates {
    explicit RecordedCrates(bool dropFirst = false, const std::function<void(int, RecordedCrates&)>& beforeFrame = {}) {
        registerEngineTypes(engine.types());
        engine.time().setFixedDeltaTime(float(kFrame));
        GameObject& ground = engine.createObject("ground");
        ground.addBehaviour<Rigidbody>().setBodyType(BodyType::Static);
        ground.addBehaviour<BoxCollider>().setSize({40, 1});
        for (float x : {0.0f, 0.4f}) {
            GameObject& crate = engine.createObject("crate");
            crate.transform().setPosition({x, 3 + 2 * x});
            crates.push_back(&crate.addBehaviour<Rigidbody>());
            crate.addBehaviour<BoxCollider>();
        }
        bruise = &engine.createObject("bruise").addBehaviour<SpriteRenderer>();
        bruise->gameObject().setParent(&crates[0]->gameObject(), false);
        ReplayRecorder& recorder = engine.addSystem<ReplayRecorder>(engine);
        recorder.begin();
        for (int i = 0; i < 120; ++i) {
            if (beforeFrame) beforeFrame(i, *this);
            engine.frame(kFrame);
            if (i == 0 && dropFirst) {
                engine.destroy(&crates[0]->gameObject());
                crates.erase(crates.begin());
            }
        }
        recorder.stop();
        record = recorder.record();
    }
    ~RecordedCrates() { Physics::resetLayerCollisions(); }

    /// Whether every crate stands where the record has it at `step`.
    void expectShown(uint32_t step) {
        ReplayFrames frames(record);
        const ReplayFrame& frame = frames.at(step);
        ASSERT_EQ(frame.bodies.size(), crates.size());
        for (size_t i = 0; i < crates.size(); ++i) {
            EXPECT_NEAR(crates[i]->transform().position().x, frame.bodies[i].position().x, 1e-4f) << "step " << step;
            EXPECT_NEAR(crates[i]->transform().position().y, frame.bodies[i].position().y, 1e-4f) << "step " << step;
        }
    }
    uint64_t physicsSteps() { return PhysicsWorld::of(engine).profile().steps; }

    Engine engine;
    std::vector<Rigidbody*> crates;
    SpriteRenderer* bruise = nullptr;
    ReplayRecord record;
};

TEST(ReplayViewer, ShowsTheRecordAtItsStepsWithoutSteppingTheWorld) {
    RecordedCrates world;
    ReplayViewer& viewer = ReplayViewer::of(world.engine);
    const uint64_t stepsBefore = world.physicsSteps();

    viewer.open(world.record, 10, 1, false);
    world.engine.frame(kFrame);
    world.expectShown(10);

    world.engine.input().pressKey(Key::Right);
    world.engine.frame(kFrame);
    world.expectShown(11);
    world.engine.input().pressKey(Key::Left);
    world.engine.input().pressKey(Key::Left);  // one press a frame: one step back
    world.engine.frame(kFrame);
    world.expectShown(10);

    viewer.open(world.record, 0, 1.0f / 16);
    for (int i = 0; i <= 60; ++i) world.engine.frame(kFrame);  // the first frame shows step 0 as it is
    world.expectShown(3);                                      // 60 steps a second at 1/16

    world.engine.input().pressKey(Key::R);  // reverse, playing
    world.engine.input().pressKey(Key::S);  // out of slow motion
    for (int i = 0; i < 4; ++i) world.engine.frame(kFrame);
    world.expectShown(0);
    EXPECT_FALSE(viewer.playhead()->playing()) << "it stops at the start";

    EXPECT_EQ(world.physicsSteps(), stepsBefore) << "the world never stepped";
    EXPECT_EQ(world.engine.time().timeScale, 0);
}

TEST(ReplayViewer, ABodyThatWasTheSecondOfItsNameIsDrawnByTheSceneOnceItIsTheOnlyOne) {
    RecordedCrates world(true);
    ReplayViewer& viewer = ReplayViewer::of(world.engine);
    viewer.open(world.record, 0, 1, false);  // both crates: the one kept is the second
    world.engine.frame(kFrame);
    viewer.playhead()->jumpTo(60);
    world.engine.frame(kFrame);
    world.expectShown(60);
}

TEST(ReplayViewer, TheSpritesOnTheBodiesAndTheBodiesThereAreAsAtTheStepShown) {
    const Color bruised{0.8f, 0.1f, 0.2f, 0.6f};
    RecordedCrates world(false, [&](int frame, RecordedCrates& w) {
        if (frame == 30) w.bruise->color = bruised;
        if (frame == 60) w.bruise->setEnabled(false);
        if (frame == 90) w.bruise->gameObject().setActive(false);
        if (frame == 100) w.crates[1]->gameObject().setActive(false);  // gone from the round
    });
    ReplayViewer& viewer = ReplayViewer::of(world.engine);
    viewer.open(world.record, 0, 1, false);
    struct Case {
        uint32_t step;
        Color color;
        bool enabled, active, secondCrate;
    } const cases[] = {{110, bruised, false, false, false}, {10, Color{}, true, true, true},
                       {40, bruised, true, true, true},     {70, bruised, false, true, true},
                       {59, bruised, true, true, true},     {95, bruised, false, false, true},
                       {30, bruised, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        viewer.playhead()->jumpTo(c.step);
        world.engine.frame(kFrame);
        EXPECT_EQ(world.bruise->color, c.color);
        EXPECT_EQ(world.bruise->enabled(), c.enabled);
        EXPECT_EQ(world.bruise->gameObject().activeSelf(), c.active);
        EXPECT_EQ(world.crates[1]->gameObject().activeSelf(), c.secondCrate);
    }
}

TEST(ReplayViewer, KeysItTakesDoNotReachTheSceneAndClosingGivesTheRoundBack) {
    RecordedCrates world;
    const Vec2 ended = world.crates[0]->transform().position();
    ReplayViewer& viewer = ReplayViewer::of(world.engine);
    viewer.open(world.record, 40, 1, false);
    world.engine.frame(kFrame);
    world.engine.input().pressKey(Key::Space);
    world.engine.input().pressKey(Key::Escape);
    world.engine.frame(kFrame);  // frameBegin takes Space; the frame's end clears the rest
    world.engine.input().pressKey(Key::Space);
    viewer.frameBegin();
    EXPECT_FALSE(world.engine.input().keyDown(Key::Space));

    viewer.close();
    EXPECT_FALSE(viewer.isOpen());
    EXPECT_EQ(world.engine.time().timeScale, 1);
    EXPECT_NEAR(world.crates[0]->transform().position().x, ended.x, 1e-3f);
    EXPECT_NEAR(world.crates[0]->transform().position().y, ended.y, 1e-3f);
    world.engine.frame(kFrame);
    EXPECT_EQ(world.engine.time().timeScale, 1) << "a closed viewer holds nothing still";
}

TEST(ReplayViewer, TheArrowsStepUnlessTheFocusRingIsUpOnAButtonThatCanBeUsed) {
    RecordedCrates world;
    ReplayViewer& viewer = ReplayViewer::of(world.engine);  // ahead of the UI, as a game session adds it
    UISystem& ui = world.engine.addSystem<UISystem>(world.engine);
    GameObject& canvas = world.engine.createObject("canvas");
    canvas.addBehaviour<Canvas>();
    GameObject& control = world.engine.createObject("control", &canvas);
    control.addBehaviour<RectTransform>().size = {120, 60};
    control.addBehaviour<Image>();
    control.addBehaviour<Button>();
    viewer.open(world.record, 10, 1, false);
    world.engine.frame(kFrame);

    auto press = [&](Key key) {
        world.engine.input().pressKey(key);
        world.engine.frame(kFrame);
    };
    press(Key::Right);
    EXPECT_EQ(viewer.playhead()->step(), 11u);
    EXPECT_EQ(ui.focused(), nullptr) << "a step key starts no ring";
    press(Key::Up);
    ASSERT_NE(ui.focused(), nullptr);
    press(Key::Right);
    press(Key::Left);
    EXPECT_EQ(viewer.playhead()->step(), 11u) << "the ring's arrows";
    control.setActive(false);  // the focused button went away with its panel
    press(Key::Left);
    EXPECT_EQ(viewer.playhead()->step(), 10u);
}

TEST(ReplayViewer, ClosingTellsWhoeverOpenedItOnce) {
    RecordedCrates world;
    ReplayViewer& viewer = ReplayViewer::of(world.engine);
    int firstClosed = 0, secondClosed = 0;
    viewer.open(world.record, 0, 1, false, [&] { ++firstClosed; });
    viewer.open(world.record, 10, 1, false, [&] { ++secondClosed; });  // the second opening replaces the first
    viewer.close();
    viewer.close();
    EXPECT_EQ(firstClosed, 0);
    EXPECT_EQ(secondClosed, 1);

    // What closing does may open it again, on another step.
    viewer.open(world.record, 0, 1, false, [&] { viewer.open(world.record, 60, 1, false); });
    viewer.close();
    ASSERT_TRUE(viewer.isOpen());
    EXPECT_EQ(viewer.playhead()->step(), 60u);
    EXPECT_EQ(viewer.record(), &world.record);

    // A scene unloading under it takes its opener with it: nobody is told.
    viewer.open(world.record, 0, 1, false, [&] { ++firstClosed; });
    viewer.sceneUnloading();
    viewer.close();
    EXPECT_FALSE(viewer.isOpen());
    EXPECT_EQ(viewer.record(), nullptr);
    EXPECT_EQ(firstClosed, 0);
}

}  // namespace
}  // namespace cc::test
