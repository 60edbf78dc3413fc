// Rewarded-video requests: one open request at a time, re-opened by a completed video at once or
// by the 10-second cooldown of real time (a halted game behind the end panel does not hold it);
// a video closed early or failed pays nothing.
#include "AdsMgrFixture.h"

#include <gmock/gmock.h>

#include "engine/scene/Log.h"

namespace bridge_test {
namespace {

// Replays short scripts of requests, waiting time and host callbacks, and checks how many requests
// reached the host and how many videos were paid. A table holds the scripts and one parameterised
// test carries out their steps in order, so a new timing rule needs just a new row. The tests
// after it look at repeated callbacks, the order of log lines and the second video placement.
// Requests depend on an open state kept by the manager, which makes the order of steps decisive.
struct Step {
    enum Kind { Request, Run, Host } kind;
    double seconds = 0;
    float timeScale = 1;
    const char* operation = "";
    const char* param = "101";
};

Step request() { return {Step::Request}; }
Step runFor(double s, float scale = 1) { return {Step::Run, s, scale}; }
// For use in the table only: inside a fixture's test body the name `host` means the member
// pointer, which hides this function.
Step host(const char* op, const char* param = "101") { return {Step::Host, 0, 1, op, param}; }

struct CooldownCase {
    const char* name;
    std::vector<Step> steps;
    size_t requestsReachingHost;
    int paid;
};

void PrintTo(const CooldownCase& c, std::ostream* os) { *os << c.name; }

class AdsMgrCooldown : public AdsMgrFixture, public testing::WithParamInterface<CooldownCase> {};

// What a request returns is ignored; a refused one shows only as a call missing from the host's
// count.
TEST_P(AdsMgrCooldown, DecidesWhichRequestsReachTheHost) {
    boot();
    int paid = 0;
    for (const Step& s : GetParam().steps) {
        switch (s.kind) {
            case Step::Request: ads->RequestRewardVideoAd([&] { ++paid; }); break;
            case Step::Run: run(s.seconds, s.timeScale); break;
            case Step::Host: hostSays(s.operation, s.param); break;
        }
    }
    EXPECT_EQ(callsTo("showWaterFallRewardAd"), GetParam().requestsReachingHost);
    EXPECT_EQ(paid, GetParam().paid);
}

// Waits of 9.9 and 10.1 seconds lie on either side of the limit. In the row on the running
// cooldown, the first request starts it at 0, the completion re-opens requests at about 6, and the
// second request does not start it again. It therefore ends at about 10 and lets the third
// through, which makes 3 requests but 1 payment, as only the first video was completed.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, AdsMgrCooldown,
    testing::Values(
        CooldownCase{"secondTapWithinTenSecondsDoesNothing", {request(), runFor(9.9), request()}, 1, 0},
        CooldownCase{"tenSecondsReopen", {request(), runFor(10.1), request()}, 2, 0},
        CooldownCase{"tenSecondsOfAHaltedGameReopen", {request(), runFor(10.1, 0.0f), request()}, 2, 0},
        CooldownCase{"aHaltedGameDoesNotCutTheCooldownShort", {request(), runFor(9.9, 0.0f), request()}, 1, 0},
        CooldownCase{"slowMotionDoesNotSlowTheCooldown", {request(), runFor(10.1, 0.5f), request()}, 2, 0},
        CooldownCase{"aCompletedVideoReopensAtOnce", {request(), host("onAdComplete"), request()}, 2, 1},
        CooldownCase{"closedEarlyStaysClosedUntilTheCooldownEnds",
                     {request(), host("onAdShow"), host("onAdClose"), request(), runFor(10.1), request()}, 2, 0},
        CooldownCase{"aFailedVideoStaysClosed", {request(), host("onAdFailed"), request()}, 1, 0},
        CooldownCase{"aRunningCooldownIsNotRestartedAndReopensEvenWithARequestOpen",
                     {request(), runFor(6), host("onAdComplete"), request(), runFor(4.1), request()}, 3, 1},
        CooldownCase{"anotherPlacementDoesNotReopen", {request(), host("onAdComplete", "102"), request()}, 1, 0}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The reward and the close action are used up by their first callback, while the show action
// stays: five rounds give 1, 1 and 5.
TEST_F(AdsMgrFixture, OneVideoPaysOnceHoweverOftenTheHostReportsItAndACloseActionRunsOnce) {
    boot();
    int paid = 0, shown = 0, closed = 0;
    ads->RequestRewardVideoAd([&] { ++paid; });
    ads->RequestNativeInterstitialAd([&] { ++shown; }, [&] { ++closed; });
    for (int i = 0; i < 5; ++i) {
        hostSays("onAdComplete", "101");
        hostSays("onAdShow", "16");
        hostSays("onAdClose", "16");
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ads->isRequestAble);

    // The next video is paid again, once.
    EXPECT_TRUE(ads->RequestRewardVideoAd([&] { ++paid; }));
    hostSays("onAdComplete", "101");
    hostSays("onAdComplete", "101");
    EXPECT_EQ(paid, 2);
}

TEST_F(AdsMgrFixture, ACompletionLogsItsStepsInOrder) {
    boot();
    ads->RequestRewardVideoAd([] {});
    cc::LogCapture log;
    hostSaysRaw("onAdComplete", R"({"type":"RewardVideo","param":"101","msg":"done"})");
    std::vector<std::string> lines;
    for (const auto& l : log.lines())
        if (l.rfind("KQ", 0) == 0 || l.rfind("===", 0) == 0) lines.push_back(l);
    // Compared in full and in order after other log output is filtered out, so a new line starting
    // with KQ or === has to be added here.
    EXPECT_THAT(lines, testing::ElementsAre(R"(KQgorve_onAdComplete:{"type":"RewardVideo","param":"101","msg":"done"})",
                                            "KQ :RewardVideo", "KQ :101", "KQ :done", "===>>>101", "===>>>1",
                                            "===>>>2", "===>>>3"));
    log.clear();
    // No request was made for 555: its number is logged, but the payment steps are not.
    hostSays("onAdComplete", "555");
    EXPECT_TRUE(log.contains("===>>>555"));
    EXPECT_FALSE(log.contains("===>>>1"));
}

// Here the failure action stays in place and runs on each report, yet the first failure already
// rules out payment by the later completion.
TEST_F(AdsMgrFixture, TheSecondVideoPlacementCarriesItsFailureAction) {
    boot();
    int paid = 0, failed = 0;
    ads->RequestRewardVideoAd2([&] { ++paid; }, [&] { ++failed; });
    EXPECT_EQ(callsTo("showWaterFallRewardAd"), 1u);
    EXPECT_EQ(host->callsTo("showWaterFallRewardAd")[0], (cc::HostCall{"showWaterFallRewardAd", {102}}));
    hostSays("onAdFailed", "102");
    hostSays("onAdFailed", "102");
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(callsTo("showToast"), 0u) << "only the first video placement's failure is announced";
    hostSays("onAdComplete", "102");
    EXPECT_EQ(paid, 0) << "a video that failed is not paid";
}

}  // namespace
}  // namespace bridge_test
