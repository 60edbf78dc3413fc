// The world through the camera: a sprite lands where its world position maps in the letterboxed
// view, the camera's position and view size move and zoom it, sorting order decides what is on
// top, and disabled or inactive renderers draw nothing.
#include <gtest/gtest.h>

#include <memory>

#include "RecordingBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace cc::test {
namespace {

class WorldDrawing : public ::testing::Test {
protected:
    WorldDrawing() {
        auto b = std::make_unique<RecordingBackend>(1600, 720);  // bars of 160 px left and right
        backend = b.get();
        engine.addSystem<RenderSystem>(engine, std::move(b));
        camera = &engine.createObject("Camera").addBehaviour<Camera>();
        camera->viewSize = 5;  // 72 px per world unit at 720 px of view height
    }
    SpriteRenderer& sprite(const std::string& name, Vec2 at, Color c, int order = 0) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto& s = o.addBehaviour<SpriteRenderer>();
        s.sprite = SpriteRef::named(engine, "square");
        s.color = c;
        s.sortingOrder = order;
        return s;
    }
    PixelRect drawnBox(Color c) {
        engine.frame(1 / 60.0);
        PixelRect r;
        EXPECT_TRUE(boundsOfColor(backend->last, c, r));
        return r;
    }
    Engine engine;
    RecordingBackend* backend;
    Camera* camera;
};

TEST_F(WorldDrawing, WorldPointsMapThroughTheCameraIntoTheView) {
    const Color red{1, 0, 0, 1};
    sprite("Box", {2, 1}, red);
    PixelRect r = drawnBox(red);
    EXPECT_FLOAT_EQ(r.x + r.w / 2, 160 + 640 + 2 * 72);
    EXPECT_FLOAT_EQ(r.y + r.h / 2, 360 - 1 * 72);
    EXPECT_FLOAT_EQ(r.w, 72);

    camera->transform().setPosition({2, 1});
    camera->viewSize = 2.5f;  // zoomed in twice
    r = drawnBox(red);
    EXPECT_FLOAT_EQ(r.x + r.w / 2, 160 + 640);
    EXPECT_FLOAT_EQ(r.y + r.h / 2, 360);
    EXPECT_FLOAT_EQ(r.w, 144);
    EXPECT_NEAR(camera->worldToCanvas({2, 1}).x, 640, 1e-4);
    EXPECT_NEAR(camera->canvasToWorld({640 + 144, 360}).x, 3, 1e-4);
}

// Camera effects draw on top of the position and view size: their zooms multiply, their shifts
// add, and neither moves the camera's own object.
TEST_F(WorldDrawing, CameraEffectsZoomAndShiftTheViewTogether) {
    const Color red{1, 0, 0, 1};
    sprite("Box", {2, 1}, red);
    camera->setEffect(Camera::kFramingEffect, {0.5f, {0, 1}});
    camera->setEffect(Camera::kCueEffect, {4, {}});
    camera->setEffect(Camera::kShakeEffect, {1, {1, 0}});
    PixelRect r = drawnBox(red);
    EXPECT_FLOAT_EQ(r.w, 144) << "zoomed in twice in all";
    EXPECT_FLOAT_EQ(r.x + r.w / 2, 160 + 640 + 144);
    EXPECT_FLOAT_EQ(r.y + r.h / 2, 360);
    EXPECT_EQ(camera->transform().position(), (Vec2{0, 0}));
}

TEST_F(WorldDrawing, HigherSortingOrderDrawsLaterWhateverTheSceneOrder) {
    const Color front{0, 0, 1, 1}, back{0, 1, 0, 1};
    sprite("Front", {0, 0}, front, 5);
    sprite("Back", {0, 0}, back, -1);
    engine.frame(1 / 60.0);
    int firstFront = -1, firstBack = -1;
    const auto& v = backend->last.vertices();
    for (int i = 0; i < int(v.size()); ++i) {
        if (v[i].b == 255 && v[i].g == 0 && firstFront < 0) firstFront = i;
        if (v[i].g == 255 && v[i].b == 0 && v[i].r == 0 && firstBack < 0) firstBack = i;
    }
    ASSERT_GE(firstFront, 0);
    ASSERT_GE(firstBack, 0);
    EXPECT_LT(firstBack, firstFront);
}

TEST_F(WorldDrawing, DisabledAndInactiveRenderersDrawNothing) {
    const Color c{1, 1, 0, 1};
    SpriteRenderer& s = sprite("Box", {0, 0}, c);
    s.setEnabled(false);
    engine.frame(1 / 60.0);
    PixelRect r;
    EXPECT_FALSE(boundsOfColor(backend->last, c, r));
    s.setEnabled(true);
    s.gameObject().setActive(false);
    engine.frame(1 / 60.0);
    EXPECT_FALSE(boundsOfColor(backend->last, c, r));
}

TEST_F(WorldDrawing, TheHeadlessBackendBuildsNoFrameAtAll) {
    Engine headless;
    auto& rs = headless.addSystem<RenderSystem>(headless, std::make_unique<NullRenderBackend>());
    headless.createObject("Camera").addBehaviour<Camera>();
    headless.frame(1 / 60.0);
    EXPECT_EQ(rs.framesDrawn(), 0);
    EXPECT_EQ(rs.screenSize(), (Vec2{1280, 720}));
}

}  // namespace
}  // namespace cc::test

#include "engine/physics/Rigidbody.h"

namespace cc::test {
namespace {

// A falling body is drawn between its last two physics states by the share of the fixed step
// that has passed, and the sprite on a child follows the drawn body; the body itself (and game
// code) still sees the state of the last step.
TEST_F(WorldDrawing, MovingBodiesAreDrawnBetweenTheirLastTwoSteps) {
    const Color c{1, 0, 1, 1};
    GameObject& ball = engine.createObject("Ball");
    Rigidbody& body = ball.addBehaviour<Rigidbody>();
    GameObject& look = engine.createObject("Look", &ball);
    auto& s = look.addBehaviour<SpriteRenderer>();
    s.sprite = SpriteRef::named(engine, "square");
    s.color = c;
    for (int i = 0; i < 10; ++i) engine.frame(0.02);  // whole steps: the body gathers speed
    engine.frame(0.03);                                // one more step and half of the next
    float previous = body.previousPosition().y, current = body.position().y;
    ASSERT_LT(current, previous);
    EXPECT_FLOAT_EQ(ball.transform().position().y, current);
    PixelRect r;
    ASSERT_TRUE(boundsOfColor(backend->last, c, r));
    float drawnY = (360 - (r.y + r.h / 2)) / 72;
    EXPECT_NEAR(drawnY, (previous + current) / 2, 1e-3);
}

}  // namespace
}  // namespace cc::test
