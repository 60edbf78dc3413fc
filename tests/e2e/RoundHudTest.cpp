// The round's HUD as a player meets it: the pause layer covers the vehicle trial and takes its
// clicks; a launch that hit nothing goes back to the start with a toast saying so; the eject button
// goes once the countdown of a stopped vehicle runs; the end panel's fireworks burst while the game
// stands still.
#include <gtest/gtest.h>

#include "RoundSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Presentation.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/scoring/GUIManager.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace cc::test {
namespace {

class RoundHudTest : public RoundSceneFixture {
protected:
    RoundHudTest() { session.installPresentation(PresentationOptions{}); }  // the pointer reaches the HUD

    void openRound() {
        engine.loadSceneNow("Main");
        engine.frame(kFrame);
        engine.frame(kFrame);
    }

    /// Presses and lets go at the middle of the object's rectangle, as a player's tap.
    void tapOn(const std::string& path) {
        const UiRect r = canvasBounds(*uiFrameOf(object(path)));
        const Vec2 at{r.center().x, kCanvasHeight - r.center().y};  // the pointer's y runs down
        engine.input().setPointer(at);
        engine.input().pointerPress();
        engine.frame(kFrame);
        engine.input().setPointer(at);
        engine.input().pointerRelease();
        engine.frame(kFrame);
    }

    bool shows(const std::string& text) {
        for (const Text* t : engine.findAll<Text>())
            if (t->text == text && t->gameObject().activeInHierarchy()) return true;
        return false;
    }
};

TEST_F(RoundHudTest, PauseCoversTheVehicleTrialAndTakesItsClicks) {
    openRound();
    ASSERT_TRUE(object("Canvas/VehiclesTrail").activeInHierarchy()) << "the trial opens with the round";
    int trials = 0;
    button("Canvas/VehiclesTrail/Free").clickListeners.addListener([&] { ++trials; });
    tapOn("Canvas/TopBar/PauseButton");
    ASSERT_TRUE(BadLogic::pause);
    ASSERT_TRUE(runUntil([&] { return object("Canvas/PauseLayer/PausePanel").activeInHierarchy(); }, 1));
    engine.frame(kFrame);

    tapOn("Canvas/VehiclesTrail/Free");
    EXPECT_EQ(trials, 0) << "a trial video was started from under the pause layer";
    std::vector<UiElement> drawn;
    collectUiElements(engine, drawn);
    auto drawnAt = [&](const std::string& path) {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].object->path() == path) return i;
        return drawn.size();
    };
    EXPECT_GT(drawnAt("Canvas/PauseLayer/PausePanel"), drawnAt("Canvas/VehiclesTrail")) << "drawn under the trial";
}

TEST_F(RoundHudTest, ALaunchThatHitNothingGoesBackToTheStartWithAToast) {
    openRound();
    launchAtFullPower();
    ASSERT_TRUE(BadLogic::playing);
    GUIManager::Instance->_reset();  // what the figure asks for when its round ends with no damage
    EXPECT_TRUE(object("Canvas/PlayButton").activeSelf()) << "back at the start";
    engine.frame(kFrame);
    EXPECT_TRUE(shows("什么也没撞到，再来一次！"));
}

TEST_F(RoundHudTest, TheEjectButtonGoesWhenTheCountdownOfAStoppedVehicleRuns) {
    int seated = 0;  // rounds whose rider was still in the seat when the vehicle stopped
    for (const char* vehicle : {"强力椅", "儿童摩托", "病床", "气垫板", "吉普SUV", "哈雷摩托", "山地车", "小客车",
                                "吉普炸弹", "推土机", "购物车"}) {
        SCOPED_TRACE(vehicle);
        openRound();
        VehiclesManager::Instance->ChangeVehicle(vehicle);
        engine.frame(kFrame);
        launchAtFullPower();
        const Text& countdown = *object("Canvas/Countdown").getBehaviour<Text>();
        ASSERT_TRUE(runUntil([&] { return countdown.enabled(); }, 60)) << "the vehicle never came to rest";
        const VehiclesMovement* ridden = PlayerControlManager::Instance->vehiclesMovement.get();
        if (ridden && !ridden->playerExit) ++seated;
        EXPECT_FALSE(object("Canvas/EjectButton").activeSelf()) << "up during the countdown";
    }
    EXPECT_GT(seated, 0) << "no rider stayed in the seat: the case the button matters in was not played";
}

TEST_F(RoundHudTest, TheEndPanelFireworksBurstOnRealTimeWhileTheGameIsHalted) {
    openRound();
    launchAtFullPower();
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120)) << "the round never ended";
    ASSERT_EQ(engine.time().timeScale, 0);
    const GameObject& picture = object("Canvas/FireworksPicture");
    std::vector<Vec2> scales;
    for (int i = 0; i < 4; ++i) {
        scales.push_back(picture.transform().localScale());
        for (int f = 0; f < 15; ++f) engine.frame(kFrame);
    }
    EXPECT_NE(scales[0], scales[1]) << "the bursts stand still";
    EXPECT_NE(scales[1], scales[2]);
}

}  // namespace
}  // namespace cc::test
