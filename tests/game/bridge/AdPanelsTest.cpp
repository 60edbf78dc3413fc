// The patch-ad panels and the interstitial that halts the round, in the real scenes with the
// scripted host, which records every host call and answers only when the test says so.
#include <gtest/gtest.h>

#include "../../e2e/RoundSceneFixture.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/ScriptedHost.h"
#include "game/bridge/Patch.h"
#include "game/bridge/ShowNativePatch.h"
#include "game/menus/StartManager.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/scoring/GUIManager.h"

namespace cc::test {
namespace {

// Checks the traffic between ad panels and the host in both directions: which calls a panel sends
// as it is shown, hidden or destroyed, and how an interstitial's callbacks halt and resume a
// round. A test loads a scene first and drops the calls recorded while it loaded, so later checks
// see only what the test itself provoked. A callback sent by the host is followed by one frame,
// which delivers it to the game. The recorded call list is shared by the whole fixture, so a
// helper that reads it may also empty it.
class AdPanels : public RoundSceneFixture {
protected:
    void boot() {
        // A test may boot more than once: the host is installed the first time and kept, while the
        // scene is loaded afresh on each call.
        if (!host) {
            HostOptions o;
            o.host = HostKind::Scripted;
            host = session.installHost(o).backendAs<ScriptedHost>();
        }
        engine.loadSceneNow("Main");
        engine.frame(kFrame);
        host->clearCalls();
    }
    /// An inactive panel under the HUD carrying `T`.
    template <class T>
    T& panel() {
        GameObject& o = engine.createObject("AdPanel", &object("Canvas"));
        // Inactive before `T` is added, so the test can still set fields such as `isShowInsert`
        // and decides itself when the first showing happens.
        o.setActive(false);
        return o.addBehaviour<T>();
    }
    // Empties the record as it reads it, so each call returns only what was sent since the one
    // before.
    std::vector<std::string> adCalls() {
        std::vector<std::string> out;
        for (const HostCall& c : host->calls()) out.push_back(c.toString());
        host->clearCalls();
        return out;
    }
    void hostSays(const std::string& operation, int param) {
        // The number travels as text: 16 is sent as "param":"16".
        host->send(operation, R"({"type":"t","param":")" + std::to_string(param) + R"(","msg":"m"})");
        engine.frame(kFrame);
    }

    ScriptedHost* host = nullptr;
};

TEST_F(AdPanels, ShowingAPanelAsksForThePatchAndHidingItAlwaysClosesIt) {
    boot();
    const std::string interstitial = "showWaterFallInterstitialAd(16)";
    const std::string patch = "showWaterFallPatchAd(10001)";
    const std::string close = "closeWaterFallPatchAd(10001)";
    struct Case {
        const char* what;
        std::function<Behaviour&()> make;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"Patch", [&]() -> Behaviour& { return panel<Patch>(); }, {interstitial, patch}},
        {"Patch without the interstitial",
         [&]() -> Behaviour& {
             Patch& p = panel<Patch>();
             p.isShowInsert = false;
             return p;
         },
         {patch}},
        {"ShowNativePatch", [&]() -> Behaviour& { return panel<ShowNativePatch>(); }, {patch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = c.make().gameObject();
        o.setActive(true);
        // Compared as an ordered list, so the interstitial has to be asked for before the patch,
        // and an extra call fails too.
        EXPECT_EQ(adCalls(), c.shown);
        o.setActive(false);
        EXPECT_EQ(adCalls(), std::vector<std::string>{close});
        o.setActive(true);
        EXPECT_EQ(adCalls(), c.shown) << "every showing asks again";
        // The panel is still shown here, so the close expected below has to come from its
        // destruction, not from being hidden.
        engine.destroy(&o);
        engine.frame(kFrame);
        EXPECT_EQ(adCalls(), std::vector<std::string>{close});
    }
}

TEST_F(AdPanels, AnInterstitialHaltsTheRoundInFlightAndItGoesOnWhereItWas) {
    boot();
    launchAtFullPower();
    // Gets the figure moving before the ad arrives; one at rest would pass the stillness check
    // without any halt.
    for (int i = 0; i < 20; ++i) engine.frame(kFrame);
    PlayerMovement& figure = *PlayerControlManager::Instance->playerMovement;
    panel<Patch>().gameObject().setActive(true);

    hostSays("onAdShow", 16);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(BadLogic::pause);
    Vec2 held = figure.rg2d->position();
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    EXPECT_EQ(figure.rg2d->position(), held) << "the figure stands still while the ad is up";
    // The round is only held, not ended, which is what allows it to go on after the close.
    EXPECT_TRUE(BadLogic::playing);

    hostSays("onAdClose", 16);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(BadLogic::pause);
    for (int i = 0; i < 5; ++i) engine.frame(kFrame);
    EXPECT_NE(figure.rg2d->position(), held) << "and flies on";
}

// An interstitial over a game that was already halted (the pause panel, the end panel) leaves it
// halted when it goes, closed or failed.
TEST_F(AdPanels, AnInterstitialOverAHaltedGameLeavesItHalted) {
    for (const char* end : {"onAdClose", "onAdFailed"}) {
        SCOPED_TRACE(end);
        boot();
        // Halting before the ad shows is the point: code that set the time scale to 1 at every
        // ad's end would wake the game here.
        GUIManager::Instance->showPause();
        panel<Patch>().gameObject().setActive(true);
        hostSays("onAdShow", 16);
        hostSays(end, 16);
        EXPECT_EQ(engine.time().timeScale, 0);
        EXPECT_TRUE(BadLogic::pause);
        // Lifts the pause so that the second ending also starts from a running game.
        GUIManager::Instance->hidePause();
    }
}

TEST_F(AdPanels, ThePausePanelCarriesThePatchAndThePrivacyButtons) {
    boot();
    ASSERT_TRUE(button("Canvas/TopBar/PauseButton").click());
    // Twenty frames of 1/60 s give the panel a third of a second to come up before its contents
    // are checked.
    for (int i = 0; i < 20; ++i) engine.frame(1.0 / 60);
    EXPECT_TRUE(host->called("showWaterFallPatchAd"));
    ASSERT_TRUE(object("Canvas/PauseLayer/PausePanel/Card/Privacy").activeInHierarchy());
    ASSERT_TRUE(button("Canvas/PauseLayer/PausePanel/Card/Privacy/Agreement").click());
    ASSERT_TRUE(button("Canvas/PauseLayer/PausePanel/Card/Privacy/AgeNotice").click());
    // The calls keep the order of the clicks, so index 0 belongs to the agreement button and index
    // 1 to the age notice.
    auto dialogs = host->callsTo("showPrivacyDialog");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].toString(), "showPrivacyDialog(0)");
    EXPECT_EQ(dialogs[1].toString(), "showPrivacyDialog(1)");
}

TEST_F(AdPanels, TheHomeScreensMapPanelCarriesThePatch) {
    // Installs the host by hand because `boot()` would load Main instead of Home.
    HostOptions o;
    o.host = HostKind::Scripted;
    host = session.installHost(o).backendAs<ScriptedHost>();
    engine.loadSceneNow("Home");
    engine.frame(kFrame);
    host->clearCalls();
    ASSERT_TRUE(engine.findFirst<StartManager>());
    engine.findFirst<StartManager>()->clickPlay();
    EXPECT_TRUE(host->called("showWaterFallPatchAd"));
    engine.findFirst<StartManager>()->clickbackMap();
    EXPECT_TRUE(host->called("closeWaterFallPatchAd"));
}

}  // namespace
}  // namespace cc::test
