// The replay viewer's controls over a recorded scene: each button moves the playhead as its label
// says, the scrub bar and its marks land on their steps, the free camera pans and zooms around the
// pointer and follows again, and back closes the viewer, gives the HUD back and tells the opener.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/FollowCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/services/replay/ReplayRecorder.h"
#include "engine/services/replay/ReplayViewer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/replays/ReplayPanel.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

constexpr double kFrame = 1.0 / 60;
const char* const kControls = "ReplayPanel/Panel/Controls/";

/// A crate falling onto a ground, recorded for two seconds (120 steps) with marked moments, under
/// a following camera, a HUD and the viewer's controls; the viewer is open on the record at step 40.
class ReplayPanelWorld : public testing::Test {
protected:
    ReplayPanelWorld() {
        engine.time().setFixedDeltaTime(float(kFrame));
        GameObject& ground = engine.createObject("ground");
        ground.addBehaviour<Rigidbody>().setBodyType(BodyType::Static);
        ground.addBehaviour<BoxCollider>().setSize({40, 1});
        crate = &engine.createObject("crate");
        crate->transform().setPosition({0, 3});
        crate->addBehaviour<Rigidbody>();
        crate->addBehaviour<BoxCollider>();
        GameObject& eye = engine.createObject("Main Camera");
        camera = &eye.addBehaviour<Camera>();
        follow = &eye.addBehaviour<FollowCamera>();
        follow->smoothness = 0;
        follow->addCameraTarget(*crate);
        hud = &engine.createObject("Canvas");
        panel = &engine.instantiate("replays/ReplayPanel").getBehaviour<ReplayPanel>()->gameObject();
        panel->getBehaviour<ReplayPanel>()->hud = hud;

        ReplayRecorder& recorder = engine.addSystem<ReplayRecorder>(engine);
        recorder.begin();
        for (int i = 0; i < 120; ++i) engine.frame(kFrame);
        recorder.stop();
        record = recorder.record();
        record.marks = {{5, ReplayMarkKind::Launch},   {30, ReplayMarkKind::BoneBreak}, {40, ReplayMarkKind::Hit, 20},
                        {60, ReplayMarkKind::Hit, 80}, {70, ReplayMarkKind::Explosion}, {90, ReplayMarkKind::Eject},
                        {95, ReplayMarkKind::Hit, 80}};
        viewer().open(record, 40, 1, false, [this] { ++closings; });
        engine.frame(kFrame);
    }

    ReplayViewer& viewer() { return ReplayViewer::of(engine); }
    ReplayPlayhead& head() { return *viewer().playhead(); }
    ReplayPanel& controls() { return *panel->getBehaviour<ReplayPanel>(); }
    GameObject& object(const std::string& path) {
        GameObject* o = engine.findPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    void click(const std::string& path) { EXPECT_TRUE(object(path).getBehaviour<Button>()->click()) << path; }
    std::string text(const std::string& path) { return object(path).getBehaviour<Text>()->text; }
    /// The canvas box of an object (y up), and the pointer at a point of it (y down, as Input has it).
    UiRect box(const std::string& path) { return canvasBounds(*uiFrameOf(object(path))); }
    void pointAt(const UiRect& r, float alongX) {
        engine.input().setPointer({r.min.x + r.size.x * alongX, kCanvasHeight - r.center().y});
    }

    GameSession session;
    Engine& engine = session.engine();
    GameObject* crate = nullptr;
    GameObject* hud = nullptr;
    GameObject* panel = nullptr;
    Camera* camera = nullptr;
    FollowCamera* follow = nullptr;
    ReplayRecord record;
    int closings = 0;
};

TEST_F(ReplayPanelWorld, EachButtonMovesThePlayheadAsItsLabelSays) {
    struct Case {
        const char* button;
        float speedBefore;
        bool playingBefore, reversedBefore;
        uint32_t stepBefore;
        float speed;
        bool playing, reversed;
        uint32_t step;
        const char* speedShown;
    } cases[] = {
        {"PlayPause", 1, false, false, 40, 1, true, false, 40, "1×"},
        {"PlayPause", 1, true, false, 40, 1, false, false, 40, "1×"},
        {"Slower", 1, false, false, 40, 0.5f, false, false, 40, "1/2×"},
        {"Slower", 1.0f / 16, false, false, 40, 1.0f / 16, false, false, 40, "1/16×"},
        {"Faster", 2, false, false, 40, 4, false, false, 40, "4×"},
        {"Faster", 4, false, false, 40, 4, false, false, 40, "4×"},
        {"SlowMotion", 1, true, false, 40, 1.0f / 16, true, false, 40, "1/16×"},
        {"SlowMotion", 1.0f / 16, false, false, 40, 1, false, false, 40, "1×"},
        {"Reverse", 1, false, false, 40, 1, true, true, 40, "1×"},
        {"Reverse", 1, false, true, 40, 1, true, false, 40, "1×"},
        {"StepBack", 1, true, false, 40, 1, false, false, 39, "1×"},
        {"StepForward", 1, true, true, 40, 1, false, true, 41, "1×"},
        {"StepBack", 1, false, false, 0, 1, false, false, 0, "1×"},
        {"StepForward", 1, false, false, 119, 1, false, false, 119, "1×"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at step " + std::to_string(c.stepBefore));
        head().setSpeed(c.speedBefore);
        head().setReversed(c.reversedBefore);
        c.playingBefore ? head().play() : head().pause();
        head().jumpTo(c.stepBefore);
        click(std::string(kControls) + c.button);
        EXPECT_EQ(head().speed(), c.speed);
        EXPECT_EQ(head().playing(), c.playing);
        EXPECT_EQ(head().reversed(), c.reversed);
        EXPECT_EQ(head().step(), c.step);
        head().pause();  // the frame below shows the labels without moving on
        engine.frame(kFrame);
        EXPECT_EQ(text(std::string(kControls) + "Speed"), c.speedShown);
    }
    head().jumpTo(40);  // away from the end, where playing stops
    head().play();
    engine.frame(kFrame);
    EXPECT_EQ(text(std::string(kControls) + "PlayPause/Label"), "暂停回放");
    head().pause();
    engine.frame(kFrame);
    EXPECT_EQ(text(std::string(kControls) + "PlayPause/Label"), "播放");
}

TEST_F(ReplayPanelWorld, TheBarMarksEachMomentOnceAndItsMarksAndPointLandOnTheirSteps) {
    // The launch, the bone break, the explosion and the eject, then the biggest hit (the first of
    // two equal ones) over them; the smaller hit is left off.
    const struct {
        uint32_t step;
        const char* sprite;
    } shown[] = {{5, "replay_mark_launch"}, {30, "replay_mark_bone"}, {70, "replay_mark_explosion"},
                 {90, "replay_mark_eject"}, {60, "replay_mark_hit"}};
    const UiRect track = box(std::string(kControls) + "Track");
    for (size_t slot = 0; slot < std::size(shown); ++slot) {
        SCOPED_TRACE("mark " + std::to_string(slot));
        const std::string path = std::string(kControls) + "Track/Marks/Mark" + std::to_string(slot);
        ASSERT_TRUE(object(path).activeSelf());
        EXPECT_EQ(object(path).getBehaviour<Image>()->sprite.name(), shown[slot].sprite);
        EXPECT_NEAR(box(path).center().x, track.min.x + track.size.x * float(shown[slot].step) / 119, 1.0f)
            << "above its step";
        click(path);
        EXPECT_EQ(head().step(), shown[slot].step);
    }
    EXPECT_FALSE(object(std::string(kControls) + "Track/Marks/Mark5").activeSelf());

    // A press on the bar, a drag along it and past its ends.
    Button& bar = *object(std::string(kControls) + "Track").getBehaviour<Button>();
    pointAt(track, 0.25f);
    ASSERT_TRUE(bar.press());
    EXPECT_EQ(head().step(), 30u);  // 119 / 4, to the nearest step
    for (auto [along, step] : {std::pair{0.75f, 89u}, {1.3f, 119u}, {-0.2f, 0u}}) {
        pointAt(track, along);
        engine.frame(kFrame);
        EXPECT_EQ(head().step(), step) << "dragged to " << along;
    }
    bar.release();
    pointAt(track, 0.5f);
    engine.frame(kFrame);
    EXPECT_EQ(head().step(), 0u) << "a released bar no longer scrubs";
}

TEST_F(ReplayPanelWorld, TheFreeCameraPansAndZoomsAroundThePointerAndFollowGoesBack) {
    const Vec2 followed = camera->transform().position();
    const float followSize = camera->viewSize;
    EXPECT_TRUE(follow->enabled() && follow->unscaledTime) << "it follows on the viewer's clock";
    EXPECT_FALSE(object(std::string(kControls) + "Follow").getBehaviour<Button>()->interactable);

    // A drag 100 canvas pixels to the right moves the world with the pointer.
    Input& input = engine.input();
    input.setPointer({600, 300});
    input.pointerPress();
    engine.frame(kFrame);
    const Vec2 grabbed = camera->canvasToWorld({600, 300});
    input.setPointer({700, 300});
    engine.frame(kFrame);
    input.pointerRelease();
    engine.frame(kFrame);
    EXPECT_FALSE(follow->enabled());
    const Vec2 underPointer = camera->canvasToWorld({700, 300});
    EXPECT_NEAR(underPointer.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(underPointer.y, grabbed.y, 1e-3f);
    EXPECT_TRUE(object(std::string(kControls) + "Follow").getBehaviour<Button>()->interactable);

    // The wheel: the point under the pointer stays, the view draws closer, as far as it goes.
    input.setPointer({900, 200});
    const Vec2 aimed = camera->canvasToWorld({900, 200});
    input.turnWheel(2);
    engine.frame(kFrame);
    EXPECT_NEAR(camera->viewSize, followSize / (ReplayCamera::kZoomPerNotch * ReplayCamera::kZoomPerNotch), 1e-4f);
    const Vec2 stillAimed = camera->canvasToWorld({900, 200});
    EXPECT_NEAR(stillAimed.x, aimed.x, 1e-3f);
    EXPECT_NEAR(stillAimed.y, aimed.y, 1e-3f);
    for (float notches : {40.0f, -80.0f}) {
        input.turnWheel(notches);
        engine.frame(kFrame);
        EXPECT_NEAR(camera->viewSize, followSize * std::pow(ReplayCamera::kMostZoom, notches > 0 ? -1 : 1), 1e-4f);
    }

    click(std::string(kControls) + "Follow");
    engine.frame(kFrame);
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(camera->viewSize, followSize);
    EXPECT_NEAR(camera->transform().position().x, followed.x, 1e-3f) << "back on the crate";
    EXPECT_NEAR(camera->transform().position().y, followed.y, 1e-3f);
}

TEST_F(ReplayPanelWorld, BackClosesTheViewerGivesTheSceneBackAndTellsTheOpenerOnce) {
    EXPECT_FALSE(hud->activeSelf()) << "the HUD is put away while the record shows";
    EXPECT_TRUE(object("ReplayPanel/Panel").activeSelf());
    click("ReplayPanel/Panel/HudToggle");
    engine.frame(kFrame);
    EXPECT_FALSE(object("ReplayPanel/Panel/Controls").activeSelf());
    EXPECT_EQ(text("ReplayPanel/Panel/HudToggle/Label"), "显示界面");
    click("ReplayPanel/Panel/HudToggle");
    EXPECT_TRUE(object("ReplayPanel/Panel/Controls").activeSelf());

    engine.input().turnWheel(1);  // a free camera, then back
    engine.frame(kFrame);
    click(std::string(kControls) + "Back");
    EXPECT_FALSE(viewer().isOpen());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(object("ReplayPanel/Panel").activeSelf());
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(follow->unscaledTime);
    engine.frame(kFrame);
    EXPECT_EQ(closings, 1);

    // Opened again, Escape leaves too; a HUD that was already away stays away.
    hud->setActive(false);
    viewer().open(record, 0, 1, false, [this] { ++closings; });
    engine.frame(kFrame);
    engine.input().pressKey(Key::Escape);
    engine.frame(kFrame);
    EXPECT_FALSE(viewer().isOpen());
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(hud->activeSelf());
}

}  // namespace
}  // namespace cc::test
