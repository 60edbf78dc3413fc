// The desktop host: with no ad network it answers banners, patches, icons and interstitials as an
// SDK with no fill does and draws nothing; a rewarded video is a stand-in the player chose; with
// adsPreview every placement is drawn; what it shows takes the pointer and keys from the game while
// it is modal.
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/services/host/HostPayload.h"
#include "engine/services/host/HostProtocol.h"
#include "engine/services/host/InstallHostBridge.h"
#include "engine/services/host/desktop/DesktopHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace cc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Boots an engine with the desktop host installed and calls the host through the bridge by method
// name. Its answers come back as messages to the host object, where one behaviour lists them and
// another counts the presses and Escape keys that were left for the game. An answer arrives with a
// frame that runs after the call, so tests step the engine before they read the list. What the
// host shows is read from its overlay elements, and clicks are aimed at those same elements.
constexpr double kFrame = 1.0 / 60;

// Stands on the host object and writes down every callback as "operation param".
class CallbackRecorder : public Behaviour {
public:
    std::vector<std::string> seen;
    void record(const char* op, const std::string& json) {
        // Of the JSON payload just the param is kept, so an entry such as "onAdShow 101" tells
        // both which callback came and which request it answers.
        seen.push_back(std::string(op) + " " + HostPayload::parse(json, {"param"}).text("param"));
    }
    void onAdShow(const std::string& j) { record("onAdShow", j); }
    void onAdClose(const std::string& j) { record("onAdClose", j); }
    void onAdFailed(const std::string& j) { record("onAdFailed", j); }
    void onAdComplete(const std::string& j) { record("onAdComplete", j); }
    void onAdClick(const std::string& j) { record("onAdClick", j); }
    void paySuccess(const std::string& j) { record("paySuccess", j); }
    void payCancel(const std::string& j) { record("payCancel", j); }
    void payFailed(const std::string& j) { record("payFailed", j); }
    // Binds each callback's name to its method, so that a message sent by name to the host object
    // ends up in record().
    static void describe(TypeInfo<CallbackRecorder>& t) {
        t.handler("onAdShow", &CallbackRecorder::onAdShow)
            .handler("onAdClose", &CallbackRecorder::onAdClose)
            .handler("onAdFailed", &CallbackRecorder::onAdFailed)
            .handler("onAdComplete", &CallbackRecorder::onAdComplete)
            .handler("onAdClick", &CallbackRecorder::onAdClick)
            .handler("paySuccess", &CallbackRecorder::paySuccess)
            .handler("payCancel", &CallbackRecorder::payCancel)
            .handler("payFailed", &CallbackRecorder::payFailed);
    }
};

// What the game sees of the input after the host had its turn.
class GameInput : public Behaviour {
public:
    int presses = 0, escapes = 0;
    // Adds up what the input still reports when this behaviour updates. Input the host took for
    // itself in that frame leaves both counts as they were.
    void update() override {
        presses += engine().input().pointerWentDown();
        escapes += engine().input().keyDown(Key::Escape);
    }
};

// The pointers are null until boot() has run, so each test calls it before anything else touches
// the host. The helpers feed the engine's input and then run one frame, in which the press or key
// takes effect.
class DesktopHostTest : public testing::Test {
protected:
    // With AdsAnswer::Person an ad waits for the test to click; the other modes answer by
    // themselves. Both behaviours go on an object named kHostObjectName, because that is where the
    // answers are sent, and the last frame runs the engine once with everything in place.
    void boot(AdsAnswer ads = AdsAnswer::Person, bool adsPreview = false) {
        engine.types().add<CallbackRecorder>("CallbackRecorder");
        HostOptions o;
        o.ads = ads;
        o.adsPreview = adsPreview;
        bridge = &installHostBridge(engine, o);
        host = bridge->backendAs<DesktopHost>();
        GameObject& obj = engine.createObject(std::string(kHostObjectName));
        recorder = &obj.addBehaviour<CallbackRecorder>();
        game = &obj.addBehaviour<GameInput>();
        engine.frame(kFrame);
    }
    // Steps whole frames until the seconds are used up. The 1e-9 keeps rounding in the summed
    // sixtieths from adding a frame: run(2) gives 120 frames, not 121. A timeScale of 0 halts game
    // time during the run, and it is set to 1 again afterwards.
    void run(double seconds, float timeScale = 1) {
        engine.time().timeScale = timeScale;
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
        engine.time().timeScale = 1;
    }
    std::optional<OverlayElement> find(const std::string& action) const {
        // The first match in overlay order wins. An action matches whole or by prefix, so "click:"
        // finds a placement of whatever kind; the check for an empty action is needed because an
        // empty prefix would match every element.
        for (const auto& e : host->overlay())
            if (e.action == action || (!action.empty() && e.action.rfind(action, 0) == 0)) return e;
        return std::nullopt;
    }
    /// The fill of the topmost box drawn under the text `label` that covers it (the dialog's panel).
    float backingAlphaOf(const std::string& label) const {
        std::vector<OverlayElement> all = host->overlay();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].text != label) continue;
            // Walks back from the label to the boxes listed before it, which are drawn under it.
            // Testing j-- > 0 lets the unsigned index reach 0 and stop there without wrapping.
            for (size_t j = i; j-- > 0;)
                if (all[j].fill.a > 0 && all[j].rect.contains({all[i].rect.x, all[i].rect.y})) return all[j].fill.a;
        }
        // Zero stands both for a label that is not shown and for one with no filled box under it,
        // so a caller that expects 1 fails either way.
        return 0;
    }
    bool showsText(const std::string& fragment) const {
        for (const auto& e : host->overlay())
            if (e.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    /// A press and release on the centre of the element with this action (prefix), in one frame.
    void click(const std::string& action) {
        std::optional<OverlayElement> e = find(action);
        // A failed ASSERT leaves just this helper: the test is marked as failed but carries on
        // with its next line.
        ASSERT_TRUE(e) << "nothing shown with action " << action;
        clickAt({e->rect.x + e->rect.w / 2, e->rect.y + e->rect.h / 2});
    }
    // Takes a point in the same units as the overlay's rectangles, since click() passes the centre
    // of one straight in.
    void clickAt(Vec2 p) {
        engine.input().setPointer(p);
        engine.input().pointerPress();
        engine.input().pointerRelease();
        engine.frame(kFrame);
    }
    void press(Key k) {
        engine.input().pressKey(k);
        engine.frame(kFrame);
    }

    Engine engine;
    HostBridge* bridge = nullptr;
    DesktopHost* host = nullptr;
    CallbackRecorder* recorder = nullptr;
    GameInput* game = nullptr;
};

TEST_F(DesktopHostTest, AWatchedVideoAnswersShowThenCompleteThenCloseOnRealTime) {
    boot();
    bridge->call("showWaterFallRewardAd", 101);
    engine.frame(kFrame);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 101"));
    EXPECT_TRUE(host->modal());
    EXPECT_TRUE(showsText("示意视频代替广告")) << "the video says plainly that it is a stand-in";
    EXPECT_TRUE(showsText("看完即可获得你选择的奖励"));
    EXPECT_TRUE(showsText("还需观看 5 秒"));
    // With the frame above, at most 4.02 of the 5 seconds have gone after this run, so about one
    // is left to watch.
    run(4.0, 0.0f);  // the game is halted on the end panel; the video plays on
    EXPECT_TRUE(showsText("还需观看 1 秒"));
    // Four and 1.1 seconds take the video past its five. Completing sends the answer but leaves
    // the video up, so it still has to be closed by a click.
    run(1.1, 0.0f);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 101", "onAdComplete 101"));
    click("ad.close");
    engine.frame(kFrame);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 101", "onAdComplete 101", "onAdClose 101"));
    EXPECT_FALSE(host->modal());
    EXPECT_EQ(game->presses, 0) << "the host's own clicks never reach the game";
}

TEST_F(DesktopHostTest, AVideoClosedEarlyAnswersOnlyClose) {
    boot();
    bridge->call("showWaterFallRewardAd", 101);
    run(2);
    click("ad.close");
    // Ten seconds are longer than the whole video, so a countdown still running after the close
    // would show up here as a late onAdComplete.
    run(10);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 101", "onAdClose 101"));
}

TEST_F(DesktopHostTest, TheBackKeyClosesTheTopmostModalAndTheGameNeverSeesIt) {
    boot();
    bridge->call("showWaterFallRewardAd", 101);
    // Opened over the running video, so two modal things are up and each Escape below has to take
    // away just the upper one.
    bridge->call("onQuitGame");
    EXPECT_TRUE(showsText("确定要退出游戏吗"));
    press(Key::Escape);  // the quit dialog goes, the interstitial stays
    EXPECT_FALSE(showsText("确定要退出游戏吗"));
    EXPECT_TRUE(host->modal());
    press(Key::Escape);
    EXPECT_FALSE(host->modal());
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 101", "onAdClose 101"));
    EXPECT_EQ(game->escapes, 0);
    EXPECT_FALSE(engine.quitRequested());
    // This third press shows that the count of zero above came from the host taking the key, not
    // from a counter that cannot move.
    press(Key::Escape);
    EXPECT_EQ(game->escapes, 1) << "with nothing modal up the back key is the game's";
}

TEST_F(DesktopHostTest, TheQuitDialogEndsTheAppOnlyWhenConfirmed) {
    boot();
    bridge->call("onQuitGame");
    click("dialog.cancel");
    EXPECT_FALSE(engine.quitRequested());
    // Cancel took the dialog down, so it has to be opened again before ok can be tried.
    bridge->call("onQuitGame");
    click("dialog.ok");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(DesktopHostTest, ThePrivacyAndAgeNoticesAreDialogsThatTakeEveryPressAndOpenOnce) {
    boot();
    bridge->call("showPrivacyDialog", 0);
    bridge->call("showPrivacyDialog", 0);  // tapped twice: still one dialog
    EXPECT_TRUE(showsText("隐私协议"));
    EXPECT_TRUE(showsText("不收集、不上传任何个人信息"));
    EXPECT_FLOAT_EQ(backingAlphaOf("隐私协议"), 1.0f) << "the dialog's panel hides the game behind it";
    clickAt({20, 700});  // off the dialog, on the shade
    EXPECT_TRUE(host->modal());
    EXPECT_EQ(game->presses, 0);
    // One ok must be enough: had the second call stacked another dialog, the host would still be
    // modal after this click.
    click("dialog.ok");
    EXPECT_FALSE(host->modal());

    // The argument picks the notice: 0 gave the privacy text above, 2 gives the age text.
    bridge->call("showPrivacyDialog", 2);
    EXPECT_TRUE(showsText("适龄提示"));
    EXPECT_TRUE(showsText("8 周岁及以上"));
    press(Key::Escape);
    EXPECT_FALSE(host->modal());
    EXPECT_EQ(game->escapes, 0);
}

TEST_F(DesktopHostTest, APreviewedBannerTakesOnlyThePressesOnIt) {
    boot(AdsAnswer::Person, true);
    bridge->call("showWaterFallBannerAd", 1200);
    clickAt({640, 300});  // away from the banner: the game's
    EXPECT_EQ(game->presses, 1);
    // The prefix alone will do, as the banner is the one placement that is up.
    click("click:");  // on the banner: the host's
    EXPECT_EQ(game->presses, 1);
    engine.frame(kFrame);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 1200", "onAdClick 1200"));
}

TEST_F(DesktopHostTest, WithNoAdNetworkEveryAdButTheVideoIsANoFillAndNothingIsDrawn) {
    boot();
    const struct {
        const char* show;
        const char* close;
        int param;
    } ads[] = {{"showWaterFallBannerAd", "closeWaterFallBannerAd", 1200},
               {"showWaterFallPatchAd", "closeWaterFallPatchAd", 10001},
               {"showWaterFallFloatIconAd", "closeWaterFallFloatIconAd", 1400},
               {"showWaterFallInterstitialAd", nullptr, 17}};
    for (const auto& ad : ads) {
        SCOPED_TRACE(ad.show);
        // Emptied for each ad, so that the exact match below sees the answers of this one alone.
        recorder->seen.clear();
        bridge->call(ad.show, ad.param);
        // The close is called before a frame has run. An ad that was never filled has nothing to
        // close, so this must not add an answer to the onAdFailed.
        if (ad.close) bridge->call(ad.close, ad.param);
        engine.frame(kFrame);
        EXPECT_THAT(recorder->seen, ElementsAre("onAdFailed " + std::to_string(ad.param))) << "answered at once, once";
        EXPECT_THAT(host->overlay(), IsEmpty());
        EXPECT_FALSE(host->modal());
    }
}

TEST_F(DesktopHostTest, APreviewedInterstitialCoversTheScreenAndClosesOnlyAfterItsCountdown) {
    boot(AdsAnswer::Person, true);
    bridge->call("showWaterFallInterstitialAd", 16);
    engine.frame(kFrame);
    EXPECT_TRUE(host->modal());
    EXPECT_TRUE(showsText("插屏广告位 16"));
    EXPECT_TRUE(showsText("3 秒后可关闭"));
    EXPECT_FALSE(find("ad.close")) << "no close button during the countdown";
    press(Key::Escape);
    EXPECT_TRUE(host->modal()) << "nor does the back key skip it";
    // Together with the frames already run this brings the countdown to its end, and the time
    // scale of 0 shows that it does not run on game time.
    run(DesktopHost::kInterstitialSeconds, 0.0f);
    click("ad.close");
    engine.frame(kFrame);
    EXPECT_FALSE(host->modal());
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 16", "onAdClose 16"));
    EXPECT_EQ(game->escapes, 0);
}

TEST_F(DesktopHostTest, PreviewedBannerPatchAndIconAreDrawnWhereAPhoneShowsThemAndCloseOnce) {
    boot(AdsAnswer::Person, true);
    bridge->call("showWaterFallBannerAd", 1200);
    bridge->call("showWaterFallPatchAd", 10001);
    bridge->call("showWaterFallFloatIconAd", 1400);
    bridge->call("showWaterFallBannerAd", 1200);  // already up: no second show
    engine.frame(kFrame);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 1200", "onAdShow 10001", "onAdShow 1400"));
    // An action is a prefix followed by the number of the AdKind, so a placement is looked up by
    // its kind and not by the param it was shown with.
    std::optional<OverlayElement> banner = find("click:" + std::to_string(int(AdKind::Banner)));
    std::optional<OverlayElement> icon = find("click:" + std::to_string(int(AdKind::FloatIcon)));
    ASSERT_TRUE(banner && icon);
    // The canvas is 1280 by 720 units (1920x1080 at 1.5 pixels a unit), so the limits of 700 and
    // 1260 allow a gap of at most 20 units to the edge.
    EXPECT_GE(banner->rect.y + banner->rect.h, 700.0f) << "the banner sits at the bottom edge";
    EXPECT_GE(icon->rect.x + icon->rect.w, 1260.0f) << "the icon sits at the side edge";
    EXPECT_FALSE(host->modal());

    recorder->seen.clear();
    click("close:");  // the player closes the patch
    bridge->call("closeWaterFallPatchAd", 10001);  // and the game closes it too
    // Patch and banner are closed twice each, but a close is answered only while its placement is
    // up: four closes, two answers. The icon stays up and adds none.
    bridge->call("closeWaterFallBannerAd", 1200);
    bridge->call("closeWaterFallBannerAd", 1200);
    engine.frame(kFrame);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdClose 10001", "onAdClose 1200"));
}

TEST_F(DesktopHostTest, ASecondFullScreenAdWhileOneIsUpFails) {
    boot(AdsAnswer::Person, true);
    bridge->call("showWaterFallRewardAd", 101);
    // The video holds the full screen, so this call and the next each fail under their own param,
    // 16 and 102, while the video stays as it was.
    bridge->call("showWaterFallInterstitialAd", 16);
    bridge->call("showWaterFallRewardAd", 102);
    engine.frame(kFrame);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow 101", "onAdFailed 16", "onAdFailed 102"));
}

TEST_F(DesktopHostTest, ToastsStackAndGoAfterTwoSecondsOfRealTime) {
    boot();
    bridge->call("showToast", "暂无广告资源");
    run(1.0, 0.0f);
    bridge->call("showToast", "金币不足");
    EXPECT_TRUE(showsText("暂无广告资源"));
    EXPECT_TRUE(showsText("金币不足"));
    EXPECT_FALSE(host->modal()) << "a toast does not stop the game";
    // The first toast is now 2.1 seconds old and gone, the second 1.1 and still up. The last run
    // brings the second to 2.1 as well, which empties the overlay.
    run(1.1, 0.0f);
    EXPECT_FALSE(showsText("暂无广告资源"));
    EXPECT_TRUE(showsText("金币不足"));
    run(1.0);
    EXPECT_THAT(host->overlay(), IsEmpty());
}

TEST_F(DesktopHostTest, TheGamesLayoutSaysWhereEachPlacementAndTheToastsGo) {
    boot(AdsAnswer::Person, true);
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addBehaviour<Canvas>();
    // A slot anchored at the canvas's top left, `at` canvas pixels in (y down).
    auto slot = [&](HostPlacement p, Vec2 at, Vec2 size) -> GameObject& {
        GameObject& o = engine.createObject("Slot", &canvas);
        auto& rect = o.addBehaviour<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        rect.size = size;
        // Anchored positions count y upwards from the anchor, here the top left corner, so the
        // downward y is negated: {100, 20} is stored as {100, -20} and expected back as 100, 20 in
        // the overlay.
        rect.setAnchoredPosition({at.x, -at.y});
        o.addBehaviour<HostOverlaySlot>().placement = p;
        return o;
    };
    slot(HostPlacement::Banner, {100, 20}, {300, 40});
    slot(HostPlacement::Patch, {700, 400}, {200, 100});
    slot(HostPlacement::FloatIcon, {30, 600}, {60, 60});
    slot(HostPlacement::Toasts, {200, 300}, {400, 40});
    slot(HostPlacement::Banner, {0, 0}, {10, 10});  // a second banner slot: the first one counts
    GameObject& hidden = slot(HostPlacement::FloatIcon, {500, 500}, {10, 10});
    hidden.setActive(false);
    bridge->call("showWaterFallBannerAd", 1200);
    bridge->call("showWaterFallPatchAd", 10001);
    bridge->call("showWaterFallFloatIconAd", 1400);
    bridge->call("showToast", "第一条");
    bridge->call("showToast", "第二条");
    engine.frame(kFrame);

    auto rectOf = [&](const std::string& prefix) {
        std::optional<OverlayElement> e = find(prefix);
        // A missing element gives an empty list, which fails the comparison with four numbers
        // instead of reading an empty optional.
        return e ? std::vector<float>{e->rect.x, e->rect.y, e->rect.w, e->rect.h} : std::vector<float>{};
    };
    using R = std::vector<float>;
    EXPECT_EQ(rectOf("click:" + std::to_string(int(AdKind::Banner))), (R{100, 20, 300, 40}));
    EXPECT_EQ(rectOf("click:" + std::to_string(int(AdKind::Patch))), (R{700, 400, 200, 100}));
    // The box is 40 units square and lies 4 units inside the patch's top right corner: 700 + 200 -
    // 40 - 4 = 856 across and 400 + 4 = 404 down.
    EXPECT_EQ(rectOf("close:" + std::to_string(int(AdKind::Patch))), (R{856, 404, 40, 40})) << "the patch's close box";
    EXPECT_EQ(rectOf("click:" + std::to_string(int(AdKind::FloatIcon))), (R{30, 600, 60, 60}));
    std::vector<R> toasts;
    for (const auto& e : host->overlay())
        if (e.text == "第一条" || e.text == "第二条") toasts.push_back({e.rect.x, e.rect.y, e.rect.w, e.rect.h});
    // The older toast is listed first and moves up by its height of 40 and a gap of 8: 300 - 48 =
    // 252.
    EXPECT_EQ(toasts, (std::vector<R>{{200, 252, 400, 40}, {200, 300, 400, 40}})) << "the newest in the slot, the older above";

    // Without the game's slots, each goes to its usual place.
    engine.destroy(&canvas);
    engine.frame(kFrame);  // the canvas goes at the end of this frame
    // The slots are children of the canvas and go with it, so this is the first frame that starts
    // without them.
    engine.frame(kFrame);
    std::optional<OverlayElement> banner = find("click:" + std::to_string(int(AdKind::Banner)));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->rect.x, DesktopHost::kDefaultBanner.x);
    EXPECT_EQ(banner->rect.y, DesktopHost::kDefaultBanner.y);
}

TEST_F(DesktopHostTest, ThePaymentSheetAnswersWhatThePlayerChose) {
    boot();
    // The last argument comes back as the param of the answer, so 9 and 10 tell the two payments
    // apart.
    bridge->call("pay", "金币", "1000 金币", 6, 9);
    EXPECT_TRUE(showsText("1000 金币"));
    click("dialog.ok");
    bridge->call("pay", "金币", "1000 金币", 6, 10);
    click("dialog.cancel");
    engine.frame(kFrame);
    EXPECT_THAT(recorder->seen, ElementsAre("paySuccess 9", "payCancel 10"));
}

TEST_F(DesktopHostTest, EveryMethodTheGameCallsExistsAndOthersFail) {
    boot();
    // These calls are only checked for not throwing; what they answer is not looked at here.
    for (const char* m : {"getChannel", "onQuitGame", "verified", "showSplashAd"}) EXPECT_NO_THROW(bridge->call(m)) << m;
    for (const char* m : {"initWaterFallBannerAd", "initWaterFallPatchAd", "initWaterFallRewardAd",
                          "initWaterFallFloatIconAd", "initWaterFallInterstitialAd"})
        EXPECT_NO_THROW(bridge->call(m, "id", "", 1, -1)) << m;
    EXPECT_NO_THROW(bridge->call("tdEvent", "evt", "1:1"));
    EXPECT_NO_THROW(bridge->call("jump", 1));
    EXPECT_NO_THROW(bridge->call("getWaterFallSetting", 1, 2));
    EXPECT_EQ(bridge->call("getChannel"), "desktop");
    // An unknown name throws at the call itself, so a misspelt method cannot pass unnoticed.
    EXPECT_THROW(bridge->call("launchRocket", 1), HostCallError);
}

// One request under one answering mode. The answers are listed in the order they must arrive, and
// an empty list means that no callback may come. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct AnswerCase {
    const char* name;
    AdsAnswer mode;
    const char* method;
    int param;
    std::vector<std::string> answers;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
// case would be shown as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// Takes over the fixture's helpers and adds the parameter. GoogleTest builds a new fixture for
// each case, so every row starts with its own engine and host.
class DesktopHostAtOnce : public DesktopHostTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(DesktopHostAtOnce, AnswersWithoutAPersonAndShowsNothingModal) {
    const auto& c = GetParam();
    boot(c.mode);
    bridge->call(c.method, c.param);
    EXPECT_FALSE(host->modal());
    EXPECT_TRUE(recorder->seen.empty()) << "answers arrive as messages, in the next frame";
    engine.frame(kFrame);
    EXPECT_EQ(recorder->seen, c.answers);
}

// The rows also fix what differs between kinds: a reward completes before it closes, an
// interstitial closes without completing, and a patch stays up, so it answers with its show alone.
INSTANTIATE_TEST_SUITE_P(
    Modes, DesktopHostAtOnce,
    testing::Values(
        AnswerCase{"rewardComplete", AdsAnswer::Complete, "showWaterFallRewardAd", 101,
                   {"onAdShow 101", "onAdComplete 101", "onAdClose 101"}},
        AnswerCase{"rewardClose", AdsAnswer::Close, "showWaterFallRewardAd", 101, {"onAdShow 101", "onAdClose 101"}},
        AnswerCase{"rewardFail", AdsAnswer::Fail, "showWaterFallRewardAd", 101, {"onAdFailed 101"}},
        AnswerCase{"interstitialComplete", AdsAnswer::Complete, "showWaterFallInterstitialAd", 16,
                   {"onAdShow 16", "onAdClose 16"}},
        AnswerCase{"interstitialFail", AdsAnswer::Fail, "showWaterFallInterstitialAd", 17, {"onAdFailed 17"}},
        AnswerCase{"patchComplete", AdsAnswer::Complete, "showWaterFallPatchAd", 10001, {"onAdShow 10001"}},
        AnswerCase{"bannerFail", AdsAnswer::Fail, "showWaterFallBannerAd", 1200, {"onAdFailed 1200"}},
        AnswerCase{"oldStyleReward", AdsAnswer::Complete, "showRewardVideo", 5,
                   {"onAdShow 5", "onAdComplete 5", "onAdClose 5"}},
        AnswerCase{"closeOfNothingShown", AdsAnswer::Complete, "closeWaterFallPatchAd", 10001, {}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A render backend that keeps the last frame, so the overlay's drawing can be checked headless.
class KeepingBackend : public RenderBackend {
public:
    int outputWidth() const override { return 1920; }
    int outputHeight() const override { return 1080; }
    // Reports that it draws although submit() drops the list; the test reads the frame from the
    // render system's lastFrame() instead.
    bool draws() const override { return true; }
    void submit(const DrawList&) override {}
};

TEST_F(DesktopHostTest, TheOverlayIsDrawnOverEverythingElse) {
    auto& render = engine.addSystem<RenderSystem>(engine, std::make_unique<KeepingBackend>());
    // This text sits 50 above the UI layer, so the host's own texts must come still later in the
    // list to be drawn over it.
    render.addPainter(RenderSystem::kUiLayer + 50, [](DrawList& l, const Letterbox&) {
        l.addText({{{"game UI", {1, 1, 1, 1}}}, 20, {}, {}, {}});
    });
    boot();
    bridge->call("showToast", "你好");
    engine.frame(kFrame);
    const auto& texts = render.lastFrame().texts();
    // An ASSERT, because front() and texts[1] below need both entries to exist.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front().runs[0].text, "game UI");
    std::vector<std::string> drawn;
    for (size_t i = 1; i < texts.size(); ++i) drawn.push_back(texts[i].runs[0].text);
    EXPECT_THAT(drawn, testing::Contains("你好"));
    // Canvas units map onto the 1920x1080 view: the toast box is 1.5 times its canvas size.
    EXPECT_FLOAT_EQ(texts[1].toPixels.a, 1.5f);
}

}  // namespace
}  // namespace cc::test
