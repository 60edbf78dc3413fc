// The real round scene with the desktop stand-in host behind the bridge, played in-process on the
// headless clock: the mission banner comes at the start and leaves three real seconds later (paused
// or not), shows the round's progress on the end panel and comes back on retry; a watched
// double-coin video pays through the end panel; the host's "no video" answer shows its toast; the
// free-coins panel's two buttons pay or dismiss; one bridge manager lives across both scenes; the
// home screen's exit button and the Escape key ask with the same, the host's, quit dialog.
#include <gtest/gtest.h>

#include "RoundSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/animation/Animator.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/desktop/DesktopHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/PlayerControlManager.h"
#include "game/scoring/MissionControl.h"
#include "game/scoring/ScoreManager.h"

namespace cc::test {
namespace {

constexpr const char* kBanner = "Canvas/MissionBanner";
constexpr const char* kNoVideoToast = "暂无广告资源";

class MissionAndAdsScene : public RoundSceneFixture {
protected:
    void boot(AdsAnswer ads = AdsAnswer::Person, const std::string& scene = "Main", bool adsPreview = false) {
        HostOptions o;
        o.ads = ads;
        o.adsPreview = adsPreview;
        host = session.installHost(o).backendAs<DesktopHost>();
        ASSERT_NE(host, nullptr);
        engine.loadSceneNow(scene);
        engine.frame(kFrame);
    }

    Text& label(const std::string& path) {
        Text* t = object(path).getBehaviour<Text>();
        if (!t) throw std::runtime_error("no label at " + path);
        return *t;
    }
    bool bannerUp() { return object(kBanner).activeSelf(); }
    std::string bannerState() { return object(kBanner).getBehaviour<Animator>()->currentState(); }

    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
    }

    /// Whether the host shows an element whose text starts with `text`.
    bool hostShows(const std::string& text) const {
        for (const auto& e : host->overlay())
            if (e.text.rfind(text, 0) == 0) return true;
        return false;
    }

    DesktopHost* host = nullptr;
};

TEST_F(MissionAndAdsScene, BannerShowsTheOpenMissionAtStartAndLeavesThreeRealSecondsLaterEvenPaused) {
    boot(AdsAnswer::Person, "Main", true);
    MissionControl& mission = *MissionControl::Instance;
    ASSERT_TRUE(bannerUp());
    EXPECT_EQ(bannerState(), "Showing");
    EXPECT_EQ(label("Canvas/MissionBanner/Info").text, mission.infoMission);
    EXPECT_EQ(label("Canvas/MissionBanner/Progress").text, "(0/" + std::to_string(mission.valueComplete) + ")");
    EXPECT_EQ(label("Canvas/MissionBanner/Reward/Coins").text, std::to_string(mission.coinComplete));
    EXPECT_EQ(label("Canvas/MissionBanner/Info").color, (Color{1, 1, 1, 1}));

    // The game halted by the pause button: the banner's time is real time.
    ASSERT_TRUE(button("Canvas/TopBar/PauseButton").click());
    run(2.8);
    ASSERT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(bannerUp());
    EXPECT_EQ(bannerState(), "Shown");
    EXPECT_EQ(object(kBanner).getBehaviour<CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(hostShows("横幅广告位 1200")) << "the ad banner comes only when the mission banner leaves";
    // The banner stays up over the pause panel and keeps clear of its card.
    std::vector<UiElement> ui;
    collectUiElements(engine, ui);
    UiRect banner{}, card{};
    for (const UiElement& e : ui) {
        if (e.object->path() == kBanner) banner = canvasBounds(e.frame);
        if (e.object->path() == "Canvas/PauseLayer/PausePanel/Card") card = canvasBounds(e.frame);
    }
    ASSERT_GT(card.size.y, 0) << "no pause card";
    UiRect overlap = banner.intersect(card);
    EXPECT_TRUE(overlap.size.x <= 0 || overlap.size.y <= 0) << "the banner overlaps the pause card by " << overlap.size.y << " px";

    run(0.7);  // 3 s, then the hide clip
    EXPECT_FALSE(bannerUp());
    EXPECT_TRUE(hostShows("横幅广告位 1200"));
}

TEST_F(MissionAndAdsScene, RoundEndBannerWatchedDoubleCoinVideoAndTheOfferBackAfterRetry) {
    boot();
    launchAtFullPower();
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120)) << "the round never ended";
    run(1);
    MissionControl& mission = *MissionControl::Instance;
    long coins = ScoreManager::Instance->coinEarned();
    ASSERT_GT(coins, 0);
    ASSERT_FALSE(mission.completed) << "this round was meant to leave the mission open";

    // The end-of-round banner shows the progress the round made.
    EXPECT_TRUE(bannerUp());
    EXPECT_EQ(bannerState(), "ShownEnd");
    EXPECT_EQ(label("Canvas/MissionBanner/Progress").text, mission.status);
    EXPECT_GT(mission.curValue, 0);

    // With no ad network the round-end patch and interstitial are no fill: nothing is in the way.
    EXPECT_FALSE(host->modal());
    EXPECT_TRUE(host->overlay().empty());

    ASSERT_TRUE(button("Canvas/EndPanel/Card/DoubleCoin").click());
    EXPECT_FALSE(object("Canvas/EndPanel/Card/DoubleCoin").activeSelf());
    engine.frame(kFrame);
    EXPECT_TRUE(hostShows("观看视频领取奖励"));
    run(DesktopHost::kRewardSeconds - 1);
    EXPECT_EQ(store->getInt("COIN", -1), coins) << "paid before the video was watched";

    run(1.5);
    EXPECT_EQ(store->getInt("COIN", -1), 3 * coins);
    EXPECT_EQ(store->getInt("x2Coin", -1), 1);
    EXPECT_EQ(label("Canvas/EndPanel/Card/CoinStrip/TextLastEarn/Coins").text, std::to_string(coins));
    EXPECT_EQ(label("Canvas/EndPanel/Card/CoinStrip/TexDouble/Coins").text, std::to_string(2 * coins));
    EXPECT_EQ(label("Canvas/TopBar/CoinBox/Coins").text, std::to_string(3 * coins));
    ASSERT_TRUE(host->back(engine));
    EXPECT_FALSE(host->modal());

    // Retry: the banner comes back with the open mission and, when it leaves, the offer is re-armed.
    ASSERT_TRUE(button("Canvas/EndPanel/Card/Retry").click());
    engine.frame(kFrame);
    EXPECT_TRUE(bannerUp());
    EXPECT_EQ(bannerState(), "Showing");
    EXPECT_FALSE(object("Canvas/EndPanel/Card/DoubleCoin").activeSelf());
    run(3.5);
    EXPECT_FALSE(bannerUp());
    EXPECT_TRUE(object("Canvas/EndPanel/Card/DoubleCoin").activeSelf());
    EXPECT_TRUE(button("Canvas/EndPanel/Card/DoubleCoin").interactable);
    EXPECT_FALSE(object("Canvas/EndPanel/Card/CoinStrip/TexDouble").activeSelf());
}

// Whatever the host reports as failed, only a failed rewarded video (placement 101, written exactly
// so) tells the player there is no video; a broken payload changes nothing.
TEST_F(MissionAndAdsScene, TheHostsNoVideoAnswerShowsItsToast) {
    boot();
    struct Case {
        const char* payload;
        bool toast;
    };
    const Case cases[] = {
        {R"({"type":"interstitial","param":"16","msg":"no fill"})", false},
        {R"({"type":"reward","param":"101abc","msg":"no fill"})", false},
        {R"({"type":"reward","param":1e999,"msg":"no fill"})", false},
        {R"({"type":"reward","param":"101")", false},
        {R"({"type":"reward","param":"101","msg":"no fill"})", true},
    };
    HostBridge* bridge = HostBridge::of(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        ASSERT_TRUE(bridge->receive("SDKManager", "onAdFailed", c.payload));
        engine.frame(kFrame);
        EXPECT_EQ(hostShows(kNoVideoToast), c.toast);
        run(DesktopHost::kToastSeconds + 0.1);
        EXPECT_FALSE(hostShows(kNoVideoToast)) << "the toast stayed";
    }
}

TEST_F(MissionAndAdsScene, FreeCoinsPanelPaysTwoHundredOrGoesAway) {
    struct Case {
        const char* button;
        int coins;
        int x2Coin;
    };
    boot();
    const Case cases[] = {{"Close", 0, 0}, {"Take", 200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        object("Canvas/AdBtns/FreeCoins").setActive(true);
        engine.frame(kFrame);
        ASSERT_TRUE(button(std::string("Canvas/AdBtns/FreeCoins/Card/") + c.button).click());
        engine.frame(kFrame);
        EXPECT_FALSE(object("Canvas/AdBtns/FreeCoins").activeSelf());
        EXPECT_EQ(store->getInt("COIN", 0), c.coins);
        EXPECT_EQ(store->getInt("x2Coin", 0), c.x2Coin);
        EXPECT_EQ(label("Canvas/TopBar/CoinBox/Coins").text, std::to_string(c.coins));
    }
}

// Both scenes carry the bridge manager; the one of the scene the run started on stays for the whole
// run, and each later scene's copy goes at once, so the host always reaches exactly one.
TEST_F(MissionAndAdsScene, OneBridgeManagerLivesAcrossTheHomeScreenAndBack) {
    boot(AdsAnswer::Person, "Home");
    AdsMgr* first = AdsMgr::ins.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "SDKManager");

    chooseMapAtHome(0);
    ASSERT_TRUE(runUntil([&] { return engine.sceneName() == "Main"; }, 2));
    engine.frame(kFrame);
    EXPECT_EQ(engine.findAll<AdsMgr>().size(), 1u);
    EXPECT_EQ(AdsMgr::ins.get(), first);

    ASSERT_TRUE(button("Canvas/TopBar/PauseButton").click());
    run(0.3);
    ASSERT_TRUE(button("Canvas/PauseLayer/PausePanel/Card/Menu").click());
    engine.frame(kFrame);
    ASSERT_EQ(engine.sceneName(), "Home");
    EXPECT_EQ(engine.findAll<AdsMgr>().size(), 1u);
    EXPECT_EQ(AdsMgr::ins.get(), first);
}

TEST_F(MissionAndAdsScene, TheHomeExitButtonAndTheEscapeKeyAskWithTheSameDialog) {
    boot(AdsAnswer::Person, "Home");
    EXPECT_EQ(engine.findPath("Canvas/ExitPanel"), nullptr) << "a second quit dialog of the game's own";
    ASSERT_TRUE(button("Canvas/ExitButton").click());
    engine.frame(kFrame);
    EXPECT_TRUE(hostShows("确定要退出游戏吗")) << "the exit button asks through the host";
    EXPECT_FALSE(engine.quitRequested()) << "quit before the player confirmed";
    ASSERT_TRUE(host->back(engine));
    engine.frame(kFrame);
    EXPECT_FALSE(hostShows("确定要退出游戏吗"));

    engine.input().pressKey(Key::Escape);
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_TRUE(hostShows("确定要退出游戏吗")) << "the Escape key asks with the same dialog";
}

}  // namespace
}  // namespace cc::test
