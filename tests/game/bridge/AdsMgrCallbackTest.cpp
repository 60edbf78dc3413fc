// Host callbacks: each runs the action the requesting feature left under the placement number;
// a failed rewarded video is announced with a toast and is not paid by a later completion; a
// completion pays only for the open video of its kind; a payload that is malformed or names no
// placement in plain decimal, as written, runs nothing, and nothing the host sends stops the game.
#include "AdsMgrFixture.h"

#include <gmock/gmock.h>

#include "engine/scene/Log.h"

namespace bridge_test {
namespace {

using cc::HostCall;
using testing::ElementsAre;

// Sends host callbacks to the manager and checks which stored actions run. A request leaves its
// actions under a placement number; a callback then names that placement in its payload, and the
// frame that follows delivers it, so counters captured by the actions show the outcome at once.
// `boot()` has to come first, since it sets the `host` and `ads` pointers the tests use. Tests
// that expect nothing to run often finish with a plain callback that does, which proves that the
// request was still open.
TEST_F(AdsMgrFixture, AFailedRewardedVideoShowsTheNoAdToastAndPaysNothing) {
    boot();
    int paid = 0;
    ads->RequestRewardVideoAd([&] { ++paid; });
    cc::LogCapture log;
    hostSays("onAdFailed", "101");
    EXPECT_THAT(host->callsTo("showToast"), ElementsAre(HostCall{"showToast", {std::string("暂无广告资源")}}));
    EXPECT_TRUE(log.contains("KQgorve_onAdFailed:"));
    EXPECT_TRUE(log.contains("ShowToast暂无广告资源"));
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsMgrFixture, TheNoAdToastFollowsTheConfiguredVideoPlacement) {
    boot();
    // Changed after boot and without any request: the toast depends on this field's value when the
    // failure arrives, so 101 goes quiet and 105 is announced.
    ads->m_RewardVideoAdParam = 105;
    hostSays("onAdFailed", "101");
    EXPECT_EQ(callsTo("showToast"), 0u);
    hostSays("onAdFailed", "105");
    EXPECT_EQ(callsTo("showToast"), 1u);
}

// A failure leaves the close action in place, so two failures run it twice, whereas a close uses
// it up.
TEST_F(AdsMgrFixture, AFailedInterstitialRunsItsCloseActionEachTime) {
    boot();
    int closed = 0;
    ads->RequestNativeInterstitialAd({}, [&] { ++closed; });
    hostSays("onAdFailed", "16");
    hostSays("onAdFailed", "16");
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(callsTo("showToast"), 0u);
}

// Both actions of the placement are replaced together: after the second request neither A action
// may run, even though the first ad was never closed.
TEST_F(AdsMgrFixture, ANewRequestReplacesTheActionsOfItsPlacement) {
    boot();
    std::vector<std::string> ran;
    ads->RequestNativeInterstitialAd2([&] { ran.push_back("showA"); }, [&] { ran.push_back("closeA"); });
    ads->RequestNativeInterstitialAd2([&] { ran.push_back("showB"); }, [&] { ran.push_back("closeB"); });
    hostSays("onAdShow", "17");
    hostSays("onAdClose", "17");
    EXPECT_THAT(ran, ElementsAre("showB", "closeB"));
}

// The old action has to be taken out before it is run. If the slot were cleared afterwards, the
// request made inside the action would be lost and the count would stop at 1. As it is, the first
// close stores `again` anew, the second runs it without storing, and the third finds nothing,
// which leaves 2.
TEST_F(AdsMgrFixture, ACloseActionThatRequestsAgainKeepsItsNewAction) {
    boot();
    int closes = 0;
    // Needs a named `std::function` because the lambda refers to itself; it is captured by
    // reference, so it has to live until the last callback has been delivered.
    std::function<void()> again = [&] {
        ++closes;
        if (closes == 1) ads->RequestNativeInterstitialAd({}, again);
    };
    ads->RequestNativeInterstitialAd({}, again);
    hostSays("onAdClose", "16");
    hostSays("onAdClose", "16");
    hostSays("onAdClose", "16");
    EXPECT_EQ(closes, 2);
}

TEST_F(AdsMgrFixture, APatchCloseActionRunsOnceAndEmptyActionsAreHarmless) {
    boot();
    int closed = 0;
    ads->RequestWaterFallPatchAd(10001, [&] { ++closed; });
    hostSays("onAdClose", "10001");
    hostSays("onAdClose", "10001");
    EXPECT_EQ(closed, 1);
    // These requests store empty actions, so the callbacks below find a known placement with
    // nothing to call; 4242 was never requested at all.
    ads->RequestWaterFallPatchAd(10001);
    ads->RequestNativeInterstitialAd();
    for (const char* op : {"onAdShow", "onAdClose", "onAdFailed", "onAdComplete", "onAdClick", "onAdReady"}) {
        hostSays(op, "10001");
        hostSays(op, "16");
        hostSays(op, "4242");
    }
    EXPECT_EQ(closed, 1);
}

struct ParamCase {
    const char* name;
    const char* param;
};

void PrintTo(const ParamCase& c, std::ostream* os) { *os << c.name; }

class AdsMgrNonDecimalParam : public AdsMgrFixture, public testing::WithParamInterface<ParamCase> {};

// Each spelling is sent under four operations while both videos and the interstitial have actions
// waiting, so a spelling accepted by mistake for any of them shows up in `ran`.
TEST_P(AdsMgrNonDecimalParam, RunsNothing) {
    boot();
    int ran = 0;
    ads->RequestRewardVideoAd([&] { ++ran; });
    ads->RequestNativeInterstitialAd([&] { ++ran; }, [&] { ++ran; });
    ads->RequestRewardVideoAd2({}, [&] { ++ran; });
    for (const char* op : {"onAdComplete", "onAdShow", "onAdClose", "onAdFailed"}) hostSays(op, GetParam().param);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(callsTo("showToast"), 0u);
    // The same placements in plain decimal do run, so the requests above were live.
    hostSays("onAdComplete", "101");
    // Together with the completion above this makes 2: one paid video and one close action.
    hostSays("onAdClose", "16");
    EXPECT_EQ(ran, 2);
}

// Several of these would match a live placement under a looser reader: 0x65 and 1.01e2 both equal
// 101, 16.0 equals 16, and 4294967397 is 2^32 + 101, which wraps to 101 in 32 bits.
INSTANTIATE_TEST_SUITE_P(Params, AdsMgrNonDecimalParam,
                         testing::Values(ParamCase{"trailingLetters", "101abc"}, ParamCase{"empty", ""},
                                         ParamCase{"leadingSpace", " 101"}, ParamCase{"trailingSpace", "16 "},
                                         ParamCase{"hex", "0x65"}, ParamCase{"exponent", "1.01e2"},
                                         ParamCase{"fraction", "16.0"}, ParamCase{"tooLarge", "4294967397"},
                                         ParamCase{"fullWidthDigits", "１０１"}, ParamCase{"plusSign", "+101"},
                                         ParamCase{"leadingZero", "0101"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(AdsMgrFixture, ACompletionPaysOnlyForAVideoOfThatKindAndPlacementAsWritten) {
    boot();
    int paid = 0;
    ads->RequestRewardVideoAd([&] { ++paid; });
    // The escapes decode to 101, and in the next payload to the key param, yet neither counts
    // because the text has to be plain as written. The last two payloads have a plain param but
    // the wrong kind or none.
    hostSaysRaw("onAdComplete", R"({"type":"RewardVideo","param":"\u0031\u0030\u0031"})");
    hostSaysRaw("onAdComplete", R"({"type":"RewardVideo","\u0070aram":"101"})");
    hostSaysRaw("onAdComplete", R"({"type":"Banner","param":"101"})");
    hostSaysRaw("onAdComplete", R"({"param":"101"})");
    EXPECT_EQ(paid, 0);
    // Read by the full JSON reader (a message with an escape and Chinese), the plain param counts.
    hostSaysRaw("onAdComplete", R"({"type":"RewardVideo","param":"101","msg":"\"观看完成\""})");
    EXPECT_EQ(paid, 1);
}

// A failure ends the claim to a reward but does not re-open requests, so the test has to wait out
// the cooldown before it asks again.
TEST_F(AdsMgrFixture, AFailedVideoIsNotPaidByALaterCompletionButTheNextVideoIs) {
    boot();
    int paid = 0;
    ads->RequestRewardVideoAd([&] { ++paid; });
    hostSays("onAdFailed", "101");
    hostSays("onAdComplete", "101");
    EXPECT_EQ(paid, 0);
    run(10.1);  // the cooldown after the failed request
    // Adds 10 instead of 1 so the total tells the actions apart: exactly 10 means the first
    // video's action did not run late.
    ASSERT_TRUE(ads->RequestRewardVideoAd([&] { paid += 10; }));
    hostSays("onAdComplete", "101");
    EXPECT_EQ(paid, 10);
}

TEST_F(AdsMgrFixture, AParamMissingOrNotATextRunsNothing) {
    boot();
    int ran = 0;
    ads->RequestRewardVideoAd([&] { ++ran; });
    cc::LogCapture log;
    hostSaysRaw("onAdComplete", R"({"type":"x"})");
    hostSaysRaw("onAdComplete", R"({"param":101})");
    hostSaysRaw("onAdComplete", R"({"param":["101"]})");
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(log.contains("AdsMgr.onAdComplete: payload ignored: member \"param\" is a number, expected a text"));
}

// The payload is a `std::string` rather than a char pointer because one case holds a NUL byte, at
// which a C string would end.
struct HostileCase {
    const char* name;
    std::string json;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class AdsMgrHostilePayload : public AdsMgrFixture, public testing::WithParamInterface<HostileCase> {};

// Payment callbacks get the same payloads as the ad callbacks. The final plain completion shows
// that the refused ones neither used up the open video nor stopped later delivery.
TEST_P(AdsMgrHostilePayload, IsLoggedAndRunsNothingAndTheGameGoesOn) {
    boot();
    int ran = 0;
    ads->RequestRewardVideoAd([&] { ++ran; });
    ads->RequestNativeInterstitialAd([&] { ++ran; }, [&] { ++ran; });
    cc::LogCapture log;
    for (const char* op : {"onAdReady", "onAdShow", "onAdClose", "onAdFailed", "onAdClick", "onAdComplete",
                           "paySuccess", "payFailed", "payCancel"})
        hostSaysRaw(op, GetParam().json);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(log.contains("payload ignored")) << "the log must say the payload was refused";
    hostSays("onAdComplete", "101");
    EXPECT_EQ(ran, 1);
}

// Gives a payload whose param is fine and whose other member is nested `n` deep: `deep(2)` is
// {"param":"101","x":[[]]}.
std::string deep(int n) { return R"({"param":"101","x":)" + std::string(n, '[') + std::string(n, ']') + "}"; }

// In most cases a readable "101" sits beside the damage, so a reader that picked out param without
// checking the whole text would pay. 1e999 is beyond the range of a double, and \xc3 opens a
// two-byte UTF-8 sequence that \x28 cannot continue. The length 16 is given outright so that the
// NUL and the brace after it stay in the string.
INSTANTIATE_TEST_SUITE_P(
    Payloads, AdsMgrHostilePayload,
    testing::Values(HostileCase{"notJson", "param=101"}, HostileCase{"cutOff", R"({"param":"101")"},
                    HostileCase{"hugeNumber", R"({"param":"101","n":1e999})"},
                    HostileCase{"negativeHugeNumber", R"({"param":"101","n":-1e400})"},
                    HostileCase{"badUtf8", "{\"param\":\"101\",\"msg\":\"\xc3\x28\"}"},
                    HostileCase{"deepNesting", deep(5000)}, HostileCase{"array", R"(["101"])"},
                    HostileCase{"nullText", "null"}, HostileCase{"emptyText", ""},
                    HostileCase{"nulInside", std::string("{\"param\":\"101\"\0}", 16)}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(AdsMgrFixture, TheHostCannotReachAnyOtherHandler) {
    boot(scriptedOn("xiaomi"));
    host->clearCalls();
    // An operation that is not open to the host is refused at the send itself; the frame
    // afterwards shows that nothing was queued either.
    EXPECT_FALSE(host->send("RequreFloatIcon", ""));
    engine.frame(kFrame);
    EXPECT_EQ(callsTo("showWaterFallFloatIconAd"), 0u);
}

// The exception is caught and logged under the callback's name, so it does not leave the frame,
// and the action of another placement still runs.
TEST_F(AdsMgrFixture, AnActionThatFailsStopsOnlyItsCallback) {
    boot();
    int later = 0;
    ads->RequestNativeInterstitialAd({}, [] { throw std::runtime_error("boom"); });
    ads->RequestRewardVideoAd([&] { ++later; });
    cc::LogCapture log;
    hostSays("onAdClose", "16");
    EXPECT_TRUE(log.contains("AdsMgr.onAdClose failed: boom"));
    hostSays("onAdComplete", "101");
    EXPECT_EQ(later, 1);
}

TEST_F(AdsMgrFixture, PaymentResultsAreOnlyLogged) {
    boot();
    cc::LogCapture log;
    hostSaysRaw("paySuccess", R"({"param":"7","msg":"ok"})");
    hostSaysRaw("payCancel", R"({"param":"8","msg":"no"})");
    // Looks for these lines among others and in any order, so further log output does not break
    // the test.
    EXPECT_THAT(log.lines(), testing::IsSupersetOf({std::string(R"(KQ_LOG_paySuccess : {"param":"7","msg":"ok"})"),
                                                    std::string("KQ :7"), std::string("KQ :ok"),
                                                    std::string(R"(KQ_LOG_payCancel : {"param":"8","msg":"no"})")}));
}

}  // namespace
}  // namespace bridge_test
