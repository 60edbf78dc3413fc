// The follow camera: weighted centre of its targets, blend-in of a new target, offsets, axes,
// switching off, and standing still while the game is halted.
#include <gtest/gtest.h>

#include "engine/camera/FollowCamera.h"
#include "engine/scene/Engine.h"

namespace cc {
namespace {

// A camera and one figure in an engine of their own. Smoothness 0 puts the camera exactly where
// its targets ask after each frame, so tests can compare positions directly; the figure is not
// followed until a test adds it. The members build on one another, so their order matters.
struct Rig {
    Engine engine;
    GameObject& cameraObject = engine.createObject("Main Camera");
    FollowCamera& cam = cameraObject.addBehaviour<FollowCamera>();
    GameObject& figure = engine.createObject("Figure");
    Rig() { cam.smoothness = 0; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
    }
    Vec2 at() const { return cameraObject.transform().position(); }
};

TEST(FollowCamera, BlendInDrawsTheCameraOverLinearly) {
    Rig r;
    r.frames(1);
    r.figure.transform().setPosition({10, 4});
    r.cam.addCameraTarget(r.figure, 1, 1, 1.0f);
    // 15 of the blend's 60 frames is a quarter of the way from the origin to (10, 4), hence (2.5,
    // 1); 15 more make it half.
    r.frames(15);
    EXPECT_NEAR(r.at().x, 2.5f, 1e-3f);
    EXPECT_NEAR(r.at().y, 1.0f, 1e-3f);
    r.frames(15);
    EXPECT_NEAR(r.at().x, 5.0f, 1e-3f);
    r.frames(30);
    EXPECT_NEAR(r.at().x, 10.0f, 1e-3f);
    r.figure.transform().setPosition({20, 4});
    r.frames(1);
    EXPECT_NEAR(r.at().x, 20.0f, 1e-3f) << "fully blended in, it follows exactly";
}

TEST(FollowCamera, WeightedCentreOffsetsAndAxes) {
    Rig r;
    GameObject& car = r.engine.createObject("Car");
    r.figure.transform().setPosition({0, 0});
    car.transform().setPosition({9, 3});
    // The two influences are per axis: across, the figure weighs 2 against the car's 1, while up
    // and down they weigh the same.
    r.cam.addCameraTarget(r.figure, 2, 1);
    r.cam.addCameraTarget(car, 1, 1, 0, {0, 1});
    r.cam.offset = {0, 0.5f};
    r.frames(1);
    EXPECT_NEAR(r.at().x, 3.0f, 1e-4f);         // (2*0 + 1*9) / 3
    EXPECT_NEAR(r.at().y, 2.0f + 0.5f, 1e-4f);  // (0 + 4) / 2, plus the camera's offset

    // With the vertical axis still followed, the car's jump would put y at (0 + 31) / 2 + 0.5 =
    // 16.
    r.cam.followVertical = false;
    car.transform().setPosition({9, 30});
    r.frames(1);
    EXPECT_NEAR(r.at().y, 2.5f, 1e-4f);
}

TEST(FollowCamera, RemoveAllKeepsTheCameraWhereItIsAndDisabledStopsFollowing) {
    Rig r;
    r.figure.transform().setPosition({6, 0});
    r.cam.addCameraTarget(r.figure);
    r.frames(1);
    r.cam.removeAllCameraTargets();
    EXPECT_TRUE(r.cam.cameraTargets().empty());
    r.figure.transform().setPosition({50, 0});
    r.frames(10);
    EXPECT_NEAR(r.at().x, 6.0f, 1e-4f);

    // Added without a blend time, the target would pull the camera to 50 in one frame, so staying
    // at 6 is due to the disabled behaviour alone.
    r.cam.addCameraTarget(r.figure);
    r.cam.setEnabled(false);
    r.frames(10);
    EXPECT_NEAR(r.at().x, 6.0f, 1e-4f);
    r.cam.setEnabled(true);
    r.frames(1);
    EXPECT_NEAR(r.at().x, 50.0f, 1e-4f);
}

TEST(FollowCamera, SmoothedCameraEasesAndHaltedGameHoldsIt) {
    Rig r;
    r.cam.smoothness = 0.2f;
    r.figure.transform().setPosition({10, 0});
    r.cam.addCameraTarget(r.figure);
    // 0.1 s, half the smoothness time. The wide bounds only rule out a camera that has not moved
    // or has jumped.
    r.frames(6);
    float early = r.at().x;
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(early, 9.0f);
    r.engine.time().timeScale = 0;
    r.frames(30);
    // Compared exactly: at time scale 0 the camera must not creep at all.
    EXPECT_EQ(r.at().x, early);
    r.engine.time().timeScale = 1;
    r.frames(120);
    EXPECT_NEAR(r.at().x, 10.0f, 0.01f);
}

TEST(FollowCamera, DestroyedTargetIsDropped) {
    Rig r;
    GameObject& other = r.engine.createObject("Other");
    other.transform().setPosition({4, 0});
    r.figure.transform().setPosition({8, 0});
    r.cam.addCameraTarget(r.figure);
    r.cam.addCameraTarget(other);
    r.frames(1);
    // Equal default weights put the camera midway, (8 + 4) / 2.
    EXPECT_NEAR(r.at().x, 6.0f, 1e-4f);
    r.engine.destroy(&other);
    // Nobody removes the target by hand; the camera has to drop the destroyed object itself while
    // frames run, and then centre on the one left.
    r.frames(2);
    EXPECT_EQ(r.cam.cameraTargets().size(), 1u);
    EXPECT_NEAR(r.at().x, 8.0f, 1e-4f);
}

}  // namespace
}  // namespace cc
