// Start-up of the host bridge manager: the channel decides whether ads are initialised and the
// icon and banner shown; one instance lives across scene loads and a later copy removes itself.
#include "AdsMgrFixture.h"

#include <gmock/gmock.h>

#include "engine/scene/Log.h"

namespace bridge_test {
namespace {

using cc::HostCall;
using testing::ElementsAre;

// Builds one expected initialise call. The host is given the id, an empty string, the placement
// number and -1 in that order, so init("initWaterFallPatchAd", "Patch1", 10001) stands for the
// arguments "Patch1", "", 10001, -1.
HostCall init(const char* method, const char* id, int param) {
    return {method, {std::string(id), std::string(), param, -1}};
}

TEST_F(AdsMgrFixture, OnXiaomiSixPlacementsAreInitialisedThenIconAndBannerFollowThreeSecondsLater) {
    cc::LogCapture log;
    boot(scriptedOn("xiaomi"));
    EXPECT_EQ(ads->channel, "xiaomi");
    EXPECT_FALSE(ads->isEditor);
    // ElementsAre is exact about order and length, so an extra, missing or swapped call fails
    // here. The channel has to be asked first because its answer decides whether the other six
    // calls happen.
    EXPECT_THAT(host->calls(), ElementsAre(HostCall{"getChannel", {}},
                                           init("initWaterFallBannerAd", "Banner1", 1200),
                                           init("initWaterFallPatchAd", "Patch1", 10001),
                                           init("initWaterFallRewardAd", "RewardVideo1", 101),
                                           init("initWaterFallFloatIconAd", "Float", 1400),
                                           init("initWaterFallInterstitialAd", "Insert2", 16),
                                           init("initWaterFallInterstitialAd", "Insert1", 17)));
    EXPECT_TRUE(log.contains("初始化广告"));
    // Forgets the start-up calls, so the checks below see only what the timer brings.
    host->clearCalls();

    // 2.9 s stops just short of the three-second wait and the next 0.2 s crosses it at 3.1 s. The
    // 0.1 s margin on both sides keeps the result independent of which frame the wait ends on.
    run(2.9);
    EXPECT_TRUE(host->calls().empty());
    run(0.2);
    EXPECT_THAT(host->calls(),
                ElementsAre(HostCall{"showWaterFallFloatIconAd", {1400}}, HostCall{"showWaterFallBannerAd", {1200}}));
}

TEST_F(AdsMgrFixture, TheIconWaitsInGameTimeSoAHaltedGameDelaysIt) {
    boot(scriptedOn("xiaomi"));
    // Twenty halted seconds would be ample if the wait ran on real time. They count for nothing,
    // and the full wait is still due afterwards.
    run(20, 0.0f);
    EXPECT_EQ(callsTo("showWaterFallFloatIconAd"), 0u);
    run(3.1);
    EXPECT_EQ(callsTo("showWaterFallFloatIconAd"), 1u);
}

// The parameter is the channel name that the scripted host reports.
class AdsMgrOtherChannel : public AdsMgrFixture, public testing::WithParamInterface<const char*> {};

TEST_P(AdsMgrOtherChannel, InitialisesNothingButLaterRequestsStillReachTheHost) {
    boot(scriptedOn(GetParam()));
    // Five seconds outlasts the three-second wait, so an icon or banner shown by mistake would be
    // in the list.
    run(5);
    EXPECT_THAT(host->calls(), ElementsAre(HostCall{"getChannel", {}}));

    // The reward and interstitial requests take no number here, yet 101 and 17 reach the host. The
    // manager holds those numbers whether or not anything was initialised.
    ads->RequestRewardVideoAd([] {});
    ads->RequestNativeInterstitialAd2();
    ads->ShowBanner(1200);
    ads->RequestWaterFallPatchAd(10001);
    EXPECT_THAT(host->calls(), ElementsAre(HostCall{"getChannel", {}}, HostCall{"showWaterFallRewardAd", {101}},
                                           HostCall{"showWaterFallInterstitialAd", {17}},
                                           HostCall{"showWaterFallBannerAd", {1200}},
                                           HostCall{"showWaterFallPatchAd", {10001}}));
}

// "Xiaomi" and "xiaomi " are near misses: the channel has to match exactly, with neither case
// folded nor spaces trimmed.
INSTANTIATE_TEST_SUITE_P(Channels, AdsMgrOtherChannel, testing::Values("desktop", "", "Xiaomi", "xiaomi ", "huawei"));

TEST_F(AdsMgrFixture, WithoutAHostNothingIsCalledAndNothingFails) {
    cc::LogCapture log;
    bootWithoutHost();
    EXPECT_EQ(ads->ao, nullptr);
    EXPECT_EQ(ads->channel, "");
    ads->RequestRewardVideoAd([] {});
    ads->ShowToast("hello");
    ads->ShowPrivacyDialog(0);
    ads->Quit();
    // The request is logged even though there is no host to pass it to, so the log line alone does
    // not prove that an ad was asked for.
    EXPECT_TRUE(log.contains("OnAdRequest------Type: ShowWaterFallReward Param: 101"));
    EXPECT_TRUE(log.contains("no host activity; onQuitGame was not called"));
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(AdsMgrFixture, TheFirstInstanceTakesTheSlotAndTheHostsNameAndSurvivesSceneLoads) {
    engine.loadSceneNow("First");
    // The host goes in after the scene is loaded but before the first frame. The manager asks for
    // the channel late enough to find it, as the getChannel count below shows.
    host = session.installHost(scriptedOn("xiaomi")).backendAs<cc::ScriptedHost>();
    engine.frame(kFrame);
    AdsMgr* first = AdsMgr::ins.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "SDKManager");
    EXPECT_TRUE(first->gameObject().dontDestroyOnLoad());
    ASSERT_EQ(first->tdDataItems.size(), 2u);
    EXPECT_EQ(first->tdDataItems[1].evtId, "coin_video");
    int paid = 0;
    // Left unanswered on purpose: the callback has to outlive the scene change and be paid by the
    // answer at the end.
    first->RequestRewardVideoAd([&] { ++paid; });

    // The next scene brings its own copy (with another placement number); it must go before it
    // runs anything, and the first instance keeps its requests.
    engine.loadSceneNow("Second");
    engine.frame(kFrame);
    EXPECT_EQ(AdsMgr::ins.get(), first);
    EXPECT_EQ(engine.findAll<AdsMgr>().size(), 1u);
    EXPECT_NE(engine.find("Level2"), nullptr);
    EXPECT_EQ(engine.find("Level1"), nullptr);
    EXPECT_EQ(callsTo("getChannel"), 1u) << "the copy must not start";
    EXPECT_EQ(first->m_RewardVideoAdParam, 101);
    // The host's answer names placement 101, the number the first instance still holds, so the
    // waiting callback runs, and runs once.
    hostSays("onAdComplete", "101");
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsMgrFixture, ACopyInTheSameSceneDestroysItselfAtOnce) {
    boot();
    cc::GameObject& other = engine.createObject("Another");
    // Adding the behaviour destroys the object, which leaves the reference `other` dangling. The
    // handle is taken beforehand because it can still be resolved afterwards, giving null for an
    // object that is gone.
    cc::Handle otherHandle = other.handle();
    other.addBehaviour<AdsMgr>();
    EXPECT_EQ(cc::HandleTable::resolve(otherHandle), nullptr) << "the copy's object is gone before the call returns";
    EXPECT_EQ(AdsMgr::ins.get(), ads);
    // A surviving copy would get its chance to start in this frame and would ask for the channel a
    // second time.
    engine.frame(kFrame);
    EXPECT_EQ(callsTo("getChannel"), 1u);
}

}  // namespace
}  // namespace bridge_test
