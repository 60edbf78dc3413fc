// The course overview in the real round scene: the view button eases the camera out to the map's
// centre and overview size with the launch controls hidden and the follow camera off; the done
// button brings it back to where it was; the view button does not come back; a halted game holds
// the camera still.
#include <gtest/gtest.h>

#include "../../e2e/RoundSceneFixture.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "game/effects/CameraEffectBeforeGame.h"

namespace cc::test {
namespace {

class CameraOverview : public RoundSceneFixture {
protected:
    void SetUp() override {
        engine.loadSceneNow("Main");
        runUntil([] { return false; }, 0.5);
        camera = &object("Main Camera");
        overview = camera->getBehaviour<CameraEffectBeforeGame>();
        ASSERT_NE(overview, nullptr);
    }
    bool active(const std::string& path) { return object(path).activeInHierarchy(); }
    float viewSize() { return camera->getBehaviour<Camera>()->viewSize; }

    GameObject* camera = nullptr;
    CameraEffectBeforeGame* overview = nullptr;
};

TEST_F(CameraOverview, OutToTheWholeCourseAndBackOncePerVisit) {
    Vec2 launchView = camera->transform().position();
    float launchSize = viewSize();
    ASSERT_TRUE(active("Canvas/ControlPanel/ViewButton"));
    EXPECT_FALSE(active("Canvas/DoneButton"));

    ASSERT_TRUE(button("Canvas/ControlPanel/ViewButton").click());
    EXPECT_FALSE(active("Canvas/ControlPanel"));
    EXPECT_FALSE(active("Canvas/PlayButton"));
    EXPECT_FALSE(camera->getBehaviour<FollowCamera>()->enabled());
    // At speed 100 a 60 Hz frame covers the whole way at once.
    engine.frame(kFrame);
    EXPECT_LT(Vec2::distance(camera->transform().position(), overview->overviewPosition()), 0.5f);
    EXPECT_NEAR(viewSize(), overview->sizeCamOut, 0.01f);
    EXPECT_TRUE(active("Canvas/DoneButton"));

    ASSERT_TRUE(button("Canvas/DoneButton").click());
    EXPECT_FALSE(active("Canvas/DoneButton"));
    runUntil([] { return false; }, 0.2);
    EXPECT_LT(Vec2::distance(camera->transform().position(), launchView), 0.5f);
    EXPECT_NEAR(viewSize(), launchSize, 0.01f);
    EXPECT_TRUE(active("Canvas/ControlPanel"));
    EXPECT_TRUE(active("Canvas/PlayButton"));
    EXPECT_FALSE(active("Canvas/ResetButton"));
    EXPECT_FALSE(active("Canvas/ControlPanel/ViewButton")) << "the course is looked over once per visit";
    EXPECT_FALSE(active("Canvas/DoneButton"));
}

TEST_F(CameraOverview, EasesOutGraduallyAtALowRateAndStandsStillWhileHalted) {
    overview->speedZoom = 3;
    Vec2 start = camera->transform().position();
    float startSize = viewSize();
    overview->StartZoomOut();
    engine.frame(kFrame);
    float firstStep = Vec2::distance(camera->transform().position(), start);
    float whole = Vec2::distance(start, overview->overviewPosition());
    EXPECT_NEAR(firstStep, whole * 3 * float(kFrame), 0.01f) << "each frame covers dt x speed of the way left";
    EXPECT_NEAR(viewSize(), startSize + (overview->sizeCamOut - startSize) * 3 * float(kFrame), 0.01f);

    BadLogic::pause = true;  // halted as the pause panel halts it
    engine.time().timeScale = 0;
    Vec2 held = camera->transform().position();
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(camera->transform().position().x, held.x);
    EXPECT_TRUE(overview->zoomingOut());
    engine.time().timeScale = 1;
    BadLogic::pause = false;
    ASSERT_TRUE(runUntil([&] { return !overview->zoomingOut(); }, 5));
    EXPECT_TRUE(active("Canvas/DoneButton"));
}

}  // namespace
}  // namespace cc::test
