// The round scene played with keys alone: back (Escape, a controller's B) closes the vehicle trial
// the round opens with, then pauses, then resumes; the pause key pauses and resumes too; back closes
// the settings panel opened over the pause panel and does nothing more; Space charges and launches
// in both charge modes; E throws the rider out.
#include <gtest/gtest.h>

#include "RoundSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Presentation.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsPanel.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace cc::test {
namespace {

class RoundKeysTest : public RoundSceneFixture {
protected:
    RoundKeysTest() { session.installPresentation(PresentationOptions{}); }  // the UI that routes keys

    void openRound() {
        engine.loadSceneNow("Main");
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
    void down(Key k) {
        engine.input().pressKey(k);
        engine.frame(kFrame);
    }
    void up(Key k) {
        engine.input().releaseKey(k);
        engine.frame(kFrame);
    }
    void tap(Key k) {
        down(k);
        up(k);
    }
    bool paused() { return engine.findPath("Canvas/PauseLayer/PausePanel")->activeSelf() && BadLogic::pause; }
    bool settingsOpen() { return engine.findFirst<SettingsPanel>()->isOpen(); }
    void settle() {
        runUntil([] { return false; }, 0.5);
    }
};

TEST_F(RoundKeysTest, BackClosesTheTopPanelThenPausesAndResumes) {
    openRound();
    ASSERT_TRUE(object("Canvas/VehiclesTrail").activeSelf()) << "the round opens with the vehicle trial";
    tap(Key::Escape);
    EXPECT_FALSE(object("Canvas/VehiclesTrail").activeSelf()) << "back closes the open panel first";
    EXPECT_FALSE(paused());
    tap(Key::Escape);
    settle();
    EXPECT_TRUE(paused());

    ASSERT_TRUE(button("Canvas/PauseLayer/PausePanel/Card/SettingsButton").click());
    tap(Key::Escape);
    EXPECT_FALSE(settingsOpen());
    EXPECT_TRUE(paused()) << "closing the settings panel is all back did";

    tap(Key::Escape);
    settle();
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine.time().timeScale, 1);

    tap(Key::Pause);
    settle();
    EXPECT_TRUE(paused());
    tap(Key::Pause);
    settle();
    EXPECT_FALSE(paused());
}

TEST_F(RoundKeysTest, SpaceChargesAndLaunchesInBothChargeModes) {
    for (bool tapMode : {false, true}) {
        SCOPED_TRACE(tapMode ? "tap twice" : "hold");
        GameSettings::setTapToCharge(tapMode);
        openRound();
        PlayerControlManager& control = *PlayerControlManager::Instance;
        down(Key::Space);
        if (tapMode) up(Key::Space);
        ASSERT_TRUE(runUntil([&] { return control.value > 0.5f; }, 5)) << "the bar did not run";
        EXPECT_FALSE(BadLogic::playing);
        if (tapMode) down(Key::Space);
        up(Key::Space);
        EXPECT_TRUE(BadLogic::playing) << "no launch";
        EXPECT_FALSE(control.pressing);
    }
}

TEST_F(RoundKeysTest, TheEKeyThrowsTheRiderOutOfTheVehicle) {
    openRound();
    VehiclesManager::Instance->ChangeVehicle("吉普SUV");
    engine.frame(kFrame);
    launchAtFullPower();
    ASSERT_TRUE(runUntil([&] { return object("Canvas/EjectButton").activeSelf(); }, 5)) << "no eject button";
    const VehiclesMovement& ridden = *PlayerControlManager::Instance->vehiclesMovement;
    EXPECT_FALSE(ridden.playerExit);
    tap(Key::E);
    EXPECT_TRUE(ridden.playerExit);
    EXPECT_FALSE(object("Canvas/EjectButton").activeSelf());
}

}  // namespace
}  // namespace cc::test
