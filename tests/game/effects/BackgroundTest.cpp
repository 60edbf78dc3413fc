// Background fitting and trailing: the fit fills the camera's view (or leaves an axis alone), once,
// shortly after the start; the trailing turns the position vector along its arc towards the target
// and lands on it when the step is large enough.
#include <gtest/gtest.h>

#include <cmath>

#include "../storage/StoreFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/BackgroundAutoScale.h"
#include "game/effects/bgAutomove.h"

namespace cc::test {
namespace {

class Background : public StoreFixture {
protected:
    Background() {
        SpriteLibrary::of(engine).loadText("test", R"({"sprites": {"bg": {"size": [10, 5], "shapes": [
            {"box": {"center": [0, 0], "size": [10, 5]}, "color": "#FFFFFF"}]}}})");
        camera = &engine.createObject("Main Camera").addBehaviour<Camera>();
        camera->viewSize = 5;
    }
    BackgroundAutoScale& backdrop(bool noneX, bool noneY) {
        GameObject& o = engine.createObject("Backdrop");
        o.addBehaviour<SpriteRenderer>().sprite = SpriteRef::named(engine, "bg");
        o.transform().setLocalScale({3, 3});
        BackgroundAutoScale& fit = o.addBehaviour<BackgroundAutoScale>();
        fit.noneX = noneX;
        fit.noneY = noneY;
        return fit;
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) engine.frame(1.0 / 60);
    }
    Camera* camera = nullptr;
};

TEST_F(Background, FitsTheViewOnceShortlyAfterTheStart) {
    struct Case {
        bool noneX, noneY;
        Vec2 scale;
    } cases[] = {
        // Orthographic size 5 on the 1280 x 720 screen: 10 units high, 17.78 wide.
        {false, false, {10.0f / 720 * 1280 / 10, 2}},
        {false, true, {10.0f / 720 * 1280 / 10, 1}},
        {true, false, {1, 2}},
        {true, true, {1, 1}},
    };
    for (const Case& c : cases) {
        BackgroundAutoScale& fit = backdrop(c.noneX, c.noneY);
        engine.frame(1.0 / 60);
        EXPECT_EQ(fit.transform().localScale().x, 3) << "not before 0.05 s";
        run(0.1);
        EXPECT_NEAR(fit.transform().localScale().x, c.scale.x, 1e-4);
        EXPECT_NEAR(fit.transform().localScale().y, c.scale.y, 1e-4);
        camera->viewSize = 10;  // a later zoom is not followed
        run(0.2);
        EXPECT_NEAR(fit.transform().localScale().y, c.scale.y, 1e-4);
        camera->viewSize = 5;
        engine.destroyImmediate(&fit.gameObject());
    }
}

TEST(BackgroundTrail, TurnsAlongTheArcAndStretchesLinearly) {
    Vec2 half = bgAutomove::slerp({10, 0}, {0, 20}, 0.5f);
    EXPECT_NEAR(half.length(), 15, 1e-4);
    EXPECT_NEAR(std::atan2(half.y, half.x), kPi / 4, 1e-5);
    Vec2 done = bgAutomove::slerp({10, 0}, {0, 20}, 3);  // clamped to the goal
    EXPECT_NEAR(done.x, 0, 1e-4);
    EXPECT_NEAR(done.y, 20, 1e-4);
    Vec2 fromOrigin = bgAutomove::slerp({0, 0}, {4, 2}, 0.25f);  // no direction to turn: a straight line
    EXPECT_NEAR(fromOrigin.x, 1, 1e-5);
    EXPECT_NEAR(fromOrigin.y, 0.5f, 1e-5);
}

TEST_F(Background, TrailsItsTargetWithALagAndCatchesUpAtAHighRate) {
    GameObject& target = engine.createObject("Target");
    target.transform().setPosition({30, 5});
    GameObject& layer = engine.createObject("Layer");
    layer.transform().setPosition({20, 5});
    bgAutomove& trail = layer.addBehaviour<bgAutomove>();
    trail.target = &target;
    trail.smoother = 5;
    engine.frame(0.021);  // one fixed step: a tenth of the way
    float x = layer.transform().position().x;
    EXPECT_GT(x, 20.5f);
    EXPECT_LT(x, 21.5f);
    trail.smoother = 50;  // 50 x 0.02 = 1: onto the goal in one step
    engine.frame(0.02);
    EXPECT_NEAR(layer.transform().position().x, 30, 1e-3);
    EXPECT_NEAR(layer.transform().position().y, 5, 1e-3);
}

}  // namespace
}  // namespace cc::test
