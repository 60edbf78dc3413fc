// Framing on a bare course: while the ground fits, a flying figure gets a wider view that keeps the
// ground's strip at the bottom; above that the view follows the figure, closer than at the widest, and
// the ground marker tells the height; the figure stays inside the safe area on every frame of a climb,
// and the view moves without jumps when the rule changes.
#include <gtest/gtest.h>

#include <cmath>

#include "../storage/StoreFixture.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "game/core/BadLogic.h"
#include "game/effects/FlightFraming.h"

namespace cc::test {
namespace {

// Places a figure at chosen heights over one wide floor and measures the view the Camera draws
// after FollowCamera and FlightFraming have acted on it. The figure has no physics body: a test
// sets its position and runs frames, so the result depends on the path it is given. viewAt()
// returns the settled edges, inSafeArea() judges the figure on the canvas, and the marker's active
// flag and text tell whether the ground has left the view. The last test leaves the camera aside
// and queries GroundColumns against the same floor.
class Framing : public StoreFixture {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    Framing() {
        engine.time().setFixedDeltaTime(float(kStep));
        BadLogic::playing = true;
        GameObject& floor = engine.createObject("floor");
        // Centre at -0.5 and height 1 put the floor's top at y = 0, so the figure's y is its
        // height above ground and a negative bottom edge is the depth of dirt in view.
        floor.transform().setPosition({0, -0.5f});
        floor.setLayer(Layers::indexOf("GROUND"));
        floor.addBehaviour<BoxCollider>().setSize({400, 1});
        figure = &engine.createObject("figure");
        marker = &engine.createObject("marker");
        markerText = &marker->addBehaviour<Text>();
        GameObject& o = engine.createObject("Main Camera");
        camera = &o.addBehaviour<Camera>();
        camera->viewSize = 4.6f;
        follow = &o.addBehaviour<FollowCamera>();
        // Takes the follow camera's own lag out, so the easing that remains is FlightFraming's.
        follow->smoothness = 0;
        follow->addCameraTarget(*figure);
        framing = &o.addBehaviour<FlightFraming>();
        framing->groundMarker = marker;
        framing->groundMarkerText = markerText;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }

    /// The view as drawn with the figure's root at height y, settled: its bottom and top edges.
    std::pair<float, float> viewAt(float y) {
        // Without easing the view arrives at once and two frames are enough to settle. The values
        // stay at zero for the rest of the test, so the climb test, which needs the easing, does
        // not call this method.
        framing->catchUp = framing->smoothness = 0;
        figure->transform().setPosition({0, y});
        steps(2);
        float half = camera->drawnHalfHeight(), centre = camera->drawnCentre().y;
        return {centre - half, centre + half};
    }

    /// Whether the figure's root is drawn inside the safe area.
    bool inSafeArea() const {
        Vec2 at = camera->worldToCanvas(figure->transform().position());
        // Canvas y grows downwards, so the top left corner holds the smaller y.
        return at.x >= framing->safeTopLeft.x && at.x <= framing->safeBottomRight.x && at.y >= framing->safeTopLeft.y &&
               at.y <= framing->safeBottomRight.y;
    }

    GameObject* figure = nullptr;
    GameObject* marker = nullptr;
    Text* markerText = nullptr;
    Camera* camera = nullptr;
    FollowCamera* follow = nullptr;
    FlightFraming* framing = nullptr;
};

TEST_F(Framing, KeepsTheGroundUnderAFlyingFigureWhileItFitsAndLittleDirtUnderAResting) {
    for (float y : {3.0f, 7.0f, 10.0f}) {
        SCOPED_TRACE("figure at " + std::to_string(y));
        auto [bottom, top] = viewAt(y);
        EXPECT_LE(bottom, -framing->groundShown + 1e-3f) << "the ground's strip";
        EXPECT_GE(bottom, -framing->dirtShown - 1e-3f);
        EXPECT_TRUE(inSafeArea());
        EXPECT_FALSE(marker->activeSelf()) << "the ground is in view";
    }
    auto [bottom, top] = viewAt(0.3f);
    EXPECT_GE(bottom, -framing->dirtShown - 1e-3f) << "a resting figure is not among the dirt";
    // viewSize is half the height: 4.6 makes a plain view of 9.2 units.
    EXPECT_NEAR(top - bottom, 2 * camera->viewSize, 1e-3f) << "no wider than the plain view";
}

TEST_F(Framing, AboveThatTheViewFollowsTheFigureCloserThanTheWidestAndTheMarkerTellsTheHeight) {
    for (float y : {20.0f, 40.0f}) {
        SCOPED_TRACE("figure at " + std::to_string(y));
        auto [bottom, top] = viewAt(y);
        // The zoom divides the height: a followZoomOut of 0.5, for example, would turn 9.2 units
        // into 18.4.
        EXPECT_NEAR(top - bottom, 2 * camera->viewSize / framing->followZoomOut, 1e-3f);
        EXPECT_GT(bottom, 0) << "the ground gives way to the figure";
        EXPECT_TRUE(inSafeArea());
        ASSERT_TRUE(marker->activeSelf());
        EXPECT_EQ(markerText->text, "离地 " + std::to_string(int(y)) + " 米");
    }
    viewAt(3);
    EXPECT_FALSE(marker->activeSelf()) << "back over the ground";
}

TEST_F(Framing, AClimbAndAFallStayInTheSafeAreaAndTheViewNeverJumps) {
    steps(2);
    float lastHalf = camera->drawnHalfHeight();
    Vec2 lastCentre = camera->drawnCentre();
    const float speed = 25;  // metres per second, up to 45 m and back down
    const float perFrame = speed * float(kStep);
    for (int frame = 0; frame < 2 * 108; ++frame) {
        // 25 m/s is about 0.417 m a frame, so frame 108 is the top at 45 m. Both branches meet
        // there, at 44.6 m the frame before and after, so the figure itself makes no jump that
        // could be blamed on the view.
        const float climbed = frame < 108 ? frame * perFrame : (216 - frame) * perFrame;
        figure->transform().setPosition({frame * 0.2f, 0.5f + climbed});
        steps(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_TRUE(inSafeArea());
        const Vec2 moved = camera->drawnCentre() - lastCentre;
        EXPECT_LT(std::abs(camera->drawnHalfHeight() - lastHalf), 0.25f) << "the view's size jumped";
        // The figure moves about 0.46 a frame, which makes the limit about 1.02: the view may
        // outrun the figure while it catches up, but not leap.
        EXPECT_LT(std::hypot(moved.x, moved.y), 2 * std::hypot(perFrame, 0.2f) + 0.1f) << "the view jumped";
        lastHalf = camera->drawnHalfHeight();
        lastCentre = camera->drawnCentre();
    }
}

TEST_F(Framing, TheGroundIsLookedUpOncePerColumnAndFoundUnderAnOverhang) {
    GroundColumns columns;
    columns.setMask(Layers::maskOf({"GROUND"}));
    steps(1);
    // Samples lie 0.3 apart at heights rising from 6 to 8, so a change of height over the same
    // ground must not cost a new ray either.
    for (float x = 0; x < 100; x += 0.3f) EXPECT_NEAR(*columns.groundBelow({x, 6 + x * 0.02f}), 0, 1e-3f);
    // The two spare rays allow for columns cut by the ends of the range.
    EXPECT_LE(columns.raysCast(), int(100 / GroundColumns::kColumnWidth) + 2) << "one ray a column";
    const int before = columns.raysCast();
    // The sweep above has already visited the column at x = 1, so the answer must come from what
    // was remembered.
    for (int i = 0; i < 50; ++i) columns.groundBelow({1, 0.4f});
    EXPECT_EQ(columns.raysCast(), before) << "a resting figure casts nothing";

    GameObject& roof = engine.createObject("roof");
    // The roof spans y 3.5 to 4.5 and x 150 to 152, beyond the sweep, so no remembered column is
    // involved at first. The query from 2 then stores the floor's height, and the query from 6 in
    // the same column must not be given that answer.
    roof.transform().setPosition({151, 4});
    roof.setLayer(Layers::indexOf("GROUND"));
    roof.addBehaviour<BoxCollider>().setSize({2, 1});
    steps(1);
    EXPECT_NEAR(*columns.groundBelow({151, 2}), 0, 1e-3f) << "the roof above is not the ground";
    EXPECT_NEAR(*columns.groundBelow({151, 6}), 4.5f, 1e-3f) << "over the roof, it is";
}

}  // namespace
}  // namespace cc::test
