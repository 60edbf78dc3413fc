// What each request sends to the host, the low-level request's rules, the demo build, and the
// back key's quit flow.
#include "AdsMgrFixture.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Log.h"

namespace bridge_test {
namespace {

using cc::HostCall;
using testing::ElementsAre;

// Checks the outgoing side of the manager: a test calls a request method and compares the host's
// record of method names and arguments with what it expects. Most tests boot first, which installs
// the host and runs the manager's first frame; those that compare the whole record then clear it,
// so calls from start-up cannot count. Before start-up and in a demo build the requests are
// settled inside the game, and there the record has to stay empty. The back-key tests set the
// manager's flags after boot and press the key just before a frame.
TEST_F(AdsMgrFixture, RequestAdsCallsTheMethodOfEachTypeAndNothingForNullOrOutOfRange) {
    boot();
    // Indexed by the numeric value of `AdsType`, with no method at 0 for `Null`; renumbering the
    // enum means reordering this table.
    const char* methods[] = {nullptr,
                             "showBanner",
                             "closeBanner",
                             "showNativeBanner",
                             "closeNativeBanner",
                             "showInterstitialAd",
                             "showRewardVideo",
                             "showFullVideo",
                             "showNativeInterstitialAd",
                             "showSplashAd",
                             "showMultipleNativeInterstitialAd",
                             "showNativePatch",
                             "closeNativePatch",
                             "showWaterFallBannerAd",
                             "closeWaterFallBannerAd",
                             "showWaterFallInterstitialAd",
                             "showWaterFallRewardAd",
                             "showWaterFallPatchAd",
                             "closeWaterFallPatchAd",
                             "showWaterFallFloatIconAd",
                             "closeWaterFallFloatIconAd"};
    // Runs past both ends of the 21 table entries; the check on `v` below keeps the index within 1
    // to 20.
    for (int v = -2; v <= 25; ++v) {
        host->clearCalls();
        cc::LogCapture log;
        ads->RequestAds(AdsType(v), 77);
        const char* method = v >= 1 && v <= 20 ? methods[v] : nullptr;
        if (!method) {
            EXPECT_TRUE(host->calls().empty()) << "type " << v;
        } else if (v == int(AdsType::ShowSplashAd)) {
            // The splash request takes no placement, so the 77 is dropped from the call although
            // the log line still shows it.
            EXPECT_THAT(host->calls(), ElementsAre(HostCall{method, {}}));
        } else {
            EXPECT_THAT(host->calls(), ElementsAre(HostCall{method, {77}})) << "type " << v;
        }
        // `adsTypeName` gives a null pointer outside 0 to 20, which must not reach `std::string`;
        // the log shows the bare number there, for instance "Type: -2 Param: 77".
        std::string name = v >= 0 && v <= 20 ? std::string(adsTypeName(AdsType(v))) : std::to_string(v);
        EXPECT_TRUE(log.contains("OnAdRequest------Type: " + name + " Param: 77")) << "type " << v;
    }
    EXPECT_STREQ(adsTypeName(AdsType::Null), "Null");
    EXPECT_STREQ(adsTypeName(AdsType::ShowWaterFallReward), "ShowWaterFallReward");
    EXPECT_EQ(adsTypeName(AdsType(21)), nullptr);
}

// Skips `boot()` on purpose: the host is installed, but no frame has run, so the manager has not
// started. The video then pays at once and both close actions run at once, giving 1 and 2, with no
// host callback involved.
TEST_F(AdsMgrFixture, BeforeStartUpRequestsStayInsideTheGame) {
    host = session.installHost(scriptedOn("xiaomi")).backendAs<cc::ScriptedHost>();
    ads = &engine.createObject("Bridge").addBehaviour<AdsMgr>();
    int paid = 0, closed = 0;
    ads->RequestRewardVideoAd([&] { ++paid; });
    ads->RequestNativeInterstitialAd({}, [&] { ++closed; });
    ads->RequestWaterFallPatchAd(10001, [&] { ++closed; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(ads->isRequestAble) << "a video completed inside the game re-opens requests";
    EXPECT_TRUE(host->calls().empty());
}

struct OperationCase {
    const char* name;
    std::function<void(AdsMgr&)> run;
    std::vector<HostCall> calls;
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class AdsMgrOperations : public AdsMgrFixture, public testing::WithParamInterface<OperationCase> {};

// The whole record is compared, so a missing, extra or reordered call fails. No frame runs after
// the operation, which means that the calls have to be sent before the method returns.
TEST_P(AdsMgrOperations, SendTheHostExactlyTheseCalls) {
    boot();
    host->clearCalls();
    GetParam().run(*ads);
    EXPECT_EQ(host->calls(), GetParam().calls);
}

// A new operation needs only a row here: the method to call and the complete list of host calls it
// causes. Row names become test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Operations, AdsMgrOperations,
    testing::Values(
        OperationCase{"rewardVideo", [](AdsMgr& a) { a.RequestRewardVideoAd([] {}); }, {{"showWaterFallRewardAd", {101}}}},
        OperationCase{"interstitial1", [](AdsMgr& a) { a.RequestNativeInterstitialAd(); },
                      {{"showWaterFallInterstitialAd", {16}}}},
        OperationCase{"interstitial2", [](AdsMgr& a) { a.RequestNativeInterstitialAd2(); },
                      {{"showWaterFallInterstitialAd", {17}}}},
        OperationCase{"interstitial3", [](AdsMgr& a) { a.RequestNativeInterstitialAd3(); },
                      {{"showWaterFallInterstitialAd", {18}}}},
        OperationCase{"patch", [](AdsMgr& a) { a.RequestWaterFallPatchAd(10001); }, {{"showWaterFallPatchAd", {10001}}}},
        OperationCase{"closePatch", [](AdsMgr& a) { a.ClosePatchAd(10001); }, {{"closeWaterFallPatchAd", {10001}}}},
        OperationCase{"banner", [](AdsMgr& a) { a.ShowBanner(1200); }, {{"showWaterFallBannerAd", {1200}}}},
        OperationCase{"closeBanner", [](AdsMgr& a) { a.CloseBanner(1200); }, {{"closeWaterFallBannerAd", {1200}}}},
        OperationCase{"icon", [](AdsMgr& a) { a.ShowFloatIcon(); }, {{"showWaterFallFloatIconAd", {1400}}}},
        OperationCase{"closeIcon", [](AdsMgr& a) { a.CloseFloatIcon(); }, {{"closeWaterFallFloatIconAd", {1400}}}},
        OperationCase{"toast", [](AdsMgr& a) { a.ShowToast("金币不足"); }, {{"showToast", {std::string("金币不足")}}}},
        OperationCase{"privacy", [](AdsMgr& a) { a.ShowPrivacyDialog(0); }, {{"showPrivacyDialog", {0}}}},
        OperationCase{"ageNotice", [](AdsMgr& a) { a.ShowPrivacyDialog(2); }, {{"showPrivacyDialog", {2}}}},
        OperationCase{"quit", [](AdsMgr& a) { a.Quit(); }, {{"onQuitGame", {}}}},
        OperationCase{"jump", [](AdsMgr& a) { a.Jump(3); }, {{"jump", {3}}}},
        OperationCase{"pay", [](AdsMgr& a) { a.ShowPay("金币", "1000 金币", 6, 9); },
                      {{"pay", {std::string("金币"), std::string("1000 金币"), 6, 9}}}},
        OperationCase{"realName", [](AdsMgr& a) { a.RealName(); }, {{"verified", {}}}},
        OperationCase{"channel", [](AdsMgr& a) { a.GetChannel(); }, {{"getChannel", {}}}},
        OperationCase{"analytics",
                      [](AdsMgr& a) {
                          // Type 5 is listed twice and the first entry wins, so "five" is sent and
                          // "other" is not. Without a text of its own an event carries "1:1", and
                          // type 9, which has no entry, sends nothing; three reports thus make two
                          // calls.
                          a.tdDataItems = {{TDDataType(3), "first"}, {TDDataType(5), "five"}, {TDDataType(5), "other"}};
                          a.ReportTalkingDataEvent(TDDataType(5));
                          a.ReportTalkingDataEvent(TDDataType(3), "2:7");
                          a.ReportTalkingDataEvent(TDDataType(9));
                      },
                      {{"tdEvent", {std::string("five"), std::string("1:1")}},
                       {"tdEvent", {std::string("first"), std::string("2:7")}}}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Only the presence of each line is checked, not the order. The same dialog method logs a
// different text for 0 and for 1.
TEST_F(AdsMgrFixture, BannerAndPrivacyLogLinesNameWhatHappened) {
    boot();
    cc::LogCapture log;
    ads->ShowBanner(1200);
    ads->CloseBanner(1200);
    ads->ShowPrivacyDialog(0);
    ads->ShowPrivacyDialog(1);
    for (const char* line : {"False刷新banner1200", "True刷新banner1200", "关闭banner1200", "展示隐私协议0", "展示适龄提示1"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(AdsMgrFixture, TheBackKeyAsksTheHostToQuit) {
    boot();
    host->clearCalls();
    engine.input().pressKey(cc::Key::Escape);
    engine.frame(kFrame);
    EXPECT_THAT(host->calls(), ElementsAre(HostCall{"onQuitGame", {}}));
    EXPECT_FALSE(engine.quitRequested()) << "the host decides about quitting";
    // The key is not released in between, so this frame shows that holding it down does not ask
    // again.
    engine.frame(kFrame);
    EXPECT_EQ(callsTo("onQuitGame"), 1u) << "only the frame the key went down";
}

// The same key press takes the other branch: the engine itself is told to quit and the host hears
// nothing.
TEST_F(AdsMgrFixture, WithoutThePlatformQuitTheGameEndsItself) {
    boot();
    ads->isQuitByPlatform = false;
    engine.input().pressKey(cc::Key::Escape);
    engine.frame(kFrame);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(callsTo("onQuitGame"), 0u);
}

// This flag switches off the watching of the key altogether, so neither way of quitting is
// reached.
TEST_F(AdsMgrFixture, WithTheBackKeyUnwatchedEscapeDoesNothing) {
    boot();
    ads->isUpdateToQuit = false;
    engine.input().pressKey(cc::Key::Escape);
    engine.frame(kFrame);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_EQ(callsTo("onQuitGame"), 0u);
}

TEST_F(AdsMgrFixture, ADemoBuildPaysAtOnceReachesNoHostAndIgnoresTheBackKey) {
    cc::HostOptions demo = scriptedOn("xiaomi");
    // Set in the options before boot, because the checks right after the manager's first frame
    // already expect the demo state.
    demo.demo = true;
    boot(demo);
    ASSERT_TRUE(ads->isDemoAPK) << "--demo makes a demo build whatever the scene says";
    EXPECT_TRUE(ads->isEditor);
    int paid = 0, closed = 0, shown = 0;
    ads->RequestRewardVideoAd([&] { ++paid; });
    // Made with no time passing since the first; outside a demo build the cooldown would refuse
    // it.
    ads->RequestRewardVideoAd([&] { ++paid; });
    ads->RequestNativeInterstitialAd([&] { ++shown; }, [&] { ++closed; });
    ads->RequestNativeInterstitialAd2([&] { ++shown; }, [&] { ++closed; });
    ads->RequestWaterFallPatchAd(10001, [&] { ++closed; });
    ads->ShowBanner(1200);
    ads->ShowToast("x");
    ads->ShowPrivacyDialog(0);
    ads->Jump(1);
    EXPECT_EQ(ads->GetChannel(), "");
    engine.input().pressKey(cc::Key::Escape);
    // Five seconds of frames let the pressed key be seen and give any delayed action time to show
    // itself before the counts are checked.
    run(5);
    EXPECT_EQ(paid, 2) << "each video pays at once, with no cooldown";
    // One for each of the two interstitials and one for the patch; in a demo build the close
    // actions run but the show actions do not.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(shown, 0);
    // Calling `front()` on a list expected to be empty is sound here, since the message is built
    // only when the check fails and the list therefore has an entry.
    EXPECT_TRUE(host->calls().empty()) << host->calls().front().toString();
    EXPECT_FALSE(engine.quitRequested());
    // An explicit quit still works; only the back key is ignored.
    ads->Quit();
    EXPECT_TRUE(engine.quitRequested()) << "a demo build ends the app itself";
}

}  // namespace
}  // namespace bridge_test
