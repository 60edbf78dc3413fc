// Ground framing on a bare course: a figure flying high gets a wider view that still shows the
// ground's strip at the bottom, a resting one sits above the bottom edge instead of among the
// dirt, a figure higher than the widest view holds with its headroom climbs into the headroom,
// and a figure too high for both keeps the figure in view.
#include <gtest/gtest.h>

#include "../storage/StoreFixture.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/core/BadLogic.h"
#include "game/effects/FlightFraming.h"

namespace cc::test {
namespace {

class Framing : public StoreFixture {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    Framing() {
        engine.time().setFixedDeltaTime(float(kStep));
        BadLogic::playing = true;
        GameObject& floor = engine.createObject("floor");
        floor.transform().setPosition({0, -0.5f});
        floor.setLayer(Layers::indexOf("GROUND"));
        floor.addBehaviour<BoxCollider>().setSize({400, 1});
        figure = &engine.createObject("figure");
        GameObject& o = engine.createObject("Main Camera");
        camera = &o.addBehaviour<Camera>();
        camera->viewSize = 4.6f;
        follow = &o.addBehaviour<FollowCamera>();
        follow->smoothness = 0;
        follow->addCameraTarget(*figure);
        framing = &o.addBehaviour<FlightFraming>();
        framing->catchUp = framing->smoothness = 0;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }

    /// The view as drawn with the figure's root at height y: its bottom and top edges.
    std::pair<float, float> viewAt(float y) {
        figure->transform().setPosition({0, y});
        steps(2);
        float half = camera->drawnHalfHeight(), centre = camera->drawnCentre().y;
        return {centre - half, centre + half};
    }

    GameObject* figure = nullptr;
    Camera* camera = nullptr;
    FollowCamera* follow = nullptr;
    FlightFraming* framing = nullptr;
};

TEST_F(Framing, KeepsTheGroundUnderAFlyingFigureAndLittleDirtUnderAResting) {
    for (float y : {3.0f, 7.0f, 10.0f}) {
        SCOPED_TRACE("figure at " + std::to_string(y));
        auto [bottom, top] = viewAt(y);
        EXPECT_LE(bottom, -framing->groundShown + 1e-3f) << "the ground's strip";
        EXPECT_GE(bottom, -framing->dirtShown - 1e-3f);
        EXPECT_LE(y, top - framing->headroom * (top - bottom) + 1e-3f) << "room above the figure";
    }
    auto [bottom, top] = viewAt(0.3f);
    EXPECT_NEAR(bottom, -framing->dirtShown, 1e-3f) << "a resting figure is not among the dirt";
    EXPECT_NEAR(top - bottom, 2 * camera->viewSize, 1e-3f) << "no wider than the plain view";
}

TEST_F(Framing, AtTheWidestTheFigureClimbsIntoTheHeadroomBeforeTheGroundGoes) {
    const float widest = 2 * camera->viewSize / framing->maxZoomOut;
    // Too high for the usual headroom at the widest view, low enough for the least one.
    const float y = widest * (1 - (framing->headroom + framing->leastHeadroom) / 2) - framing->groundShown;
    auto [bottom, top] = viewAt(y);
    EXPECT_NEAR(top - bottom, widest, 1e-3f);
    EXPECT_LE(bottom, -framing->groundShown + 1e-3f) << "the ground's strip";
    EXPECT_GT(y, top - framing->headroom * widest) << "the figure is in the headroom";
    EXPECT_LE(y, top - framing->leastHeadroom * widest + 1e-3f);
}

TEST_F(Framing, AFigureTooHighForBothStaysInViewAtTheWidest) {
    auto [bottom, top] = viewAt(40);
    EXPECT_NEAR(top - bottom, 2 * camera->viewSize / framing->maxZoomOut, 1e-3f);
    EXPECT_LT(40, top);
    EXPECT_GT(bottom, 0) << "the ground gives way to the figure";
}

}  // namespace
}  // namespace cc::test
