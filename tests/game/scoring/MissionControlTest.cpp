// Missions: the random draw, progress summed over rounds and rounded half to even, one payout per
// mission with the overshoot dropped, the next mission drawn at once, and the banner that shows
// the completed mission until the next attempt.
#include "MissionFixture.h"

#include <gmock/gmock.h>

#include <set>

#include "game/storage/StoredKeys.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

using testing::ElementsAre;

// What one mission kind may draw. The minimums can be drawn, the maximums cannot; before and after
// enclose the target in the mission's text.
struct KindRange {
    int targetMin, targetMax, rewardMin, rewardMax;
    const char* before;
    const char* after;
};

TEST_F(MissionFixture, DrawsEachMissionFromItsKindsRanges) {
    const KindRange kinds[] = {{12, 49, 50, 249, "骨折 ", " 次！"}, {10, 29, 60, 299, "翻滚 ", " 次！"},
                               {8, 29, 100, 359, "悬空 ", " 秒！"}};
    // The fixed seed makes the 400 draws the same in each run, so the checks on which kinds and
    // targets turn up cannot fail by chance.
    boot(7);
    std::set<int> kindsSeen, targetsOfBones;
    for (int draw = 0; draw < 400; ++draw) {
        mission->RefeshMission();
        int k = mission->indexMission;
        // Stops the test instead of carrying on, because k - 1 indexes the three-entry table
        // below.
        ASSERT_TRUE(k >= 1 && k <= 3) << "kind " << k;
        const KindRange& r = kinds[k - 1];
        EXPECT_GE(mission->valueComplete, r.targetMin);
        EXPECT_LT(mission->valueComplete, r.targetMax);
        EXPECT_GE(mission->coinComplete, r.rewardMin);
        EXPECT_LT(mission->coinComplete, r.rewardMax);
        EXPECT_EQ(mission->infoMission, r.before + std::to_string(mission->valueComplete) + r.after);
        EXPECT_EQ(mission->tempMission.infoMission, mission->infoMission);
        EXPECT_EQ(mission->status, "(0/" + std::to_string(mission->valueComplete) + ")");
        kindsSeen.insert(k);
        if (k == 1) targetsOfBones.insert(mission->valueComplete);
    }
    EXPECT_THAT(kindsSeen, ElementsAre(1, 2, 3)) << "the air-time mission comes up too";
    // The set is ordered, so its first and last elements are the smallest and largest targets
    // drawn. Both ends of the range must come up: 12 itself, and 48 as the last value below the
    // exclusive 49.
    EXPECT_EQ(*targetsOfBones.begin(), 12);
    EXPECT_EQ(*targetsOfBones.rbegin(), 48);
}

TEST_F(MissionFixture, TheSameSeedDrawsTheSameMissionAndTheBannerShowsIt) {
    boot(42);
    int kind = mission->indexMission, target = mission->valueComplete, reward = mission->coinComplete;
    EXPECT_EQ(bannerCoins->text, std::to_string(reward));
    EXPECT_EQ(bannerInfo->text, mission->infoMission);
    EXPECT_EQ(bannerStatus->text, "(0/" + std::to_string(target) + ")");
    EXPECT_EQ(bannerInfo->color, (Color{1, 1, 1, 1}));
    // Puts the random source back where boot(42) left it before the mission was created. One
    // redraw must then repeat kind, target and reward, which holds only while the draw takes its
    // numbers from this source in the same order.
    engine.random().seed(42);
    mission->RefeshMission();
    EXPECT_EQ(mission->indexMission, kind);
    EXPECT_EQ(mission->valueComplete, target);
    EXPECT_EQ(mission->coinComplete, reward);
}

// One air time against a target of 29. The name also becomes the suffix of the test's name, so it
// has to be unique and made of letters and digits.
struct RoundingCase {
    const char* name;
    float airTime;
    bool completes;
    const char* status;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.name; }

class MissionRounding : public MissionFixture, public testing::WithParamInterface<RoundingCase> {};

// The odd target makes the rounding rule visible: 28.5 goes to the even 28 and stays short of 29,
// where rounding half up would complete the mission. 27.5 also ends at 28, and 29.5 goes up to 30,
// which the status shows uncapped. These halves are exact in a float, so the ties are real ties.
TEST_P(MissionRounding, ProgressIsRoundedHalfToEvenBeforeItIsCompared) {
    const auto& c = GetParam();
    boot();
    // Kind 3 counts the third argument of SetCurValue, so the two zeros play no part.
    openMission(3, 29);
    mission->SetCurValue(0, 0, c.airTime);
    EXPECT_EQ(mission->completed, c.completes);
    EXPECT_EQ(bannerStatus->text, c.status);
    EXPECT_EQ(completedMissions(), c.completes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(AirTime, MissionRounding,
                         testing::Values(RoundingCase{"below", 28.4f, false, "(28/29)"},
                                         RoundingCase{"halfToEvenDown", 28.5f, false, "(28/29)"},
                                         RoundingCase{"aboveHalf", 28.6f, true, "(29/29)"},
                                         RoundingCase{"halfToEvenUp", 29.5f, true, "(30/29)"},
                                         RoundingCase{"oddHalfGoesUp", 27.5f, false, "(28/29)"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Three rounds of 10 against a target of 25: 10, then 20, then 30, which completes it. The reward
// of 150 set by openMission takes the balance from 100 to 250, and must be paid in the third round
// only.
TEST_F(MissionFixture, ProgressAddsUpOverRoundsAndPaysOnceWhenReached) {
    boot();
    openMission(1, 25);
    holdCoins(100);
    mission->SetCurValue(10, 3, 2.5f);
    mission->SetCurValue(10, 3, 2.5f);
    EXPECT_FALSE(mission->completed);
    EXPECT_EQ(bannerStatus->text, "(20/25)");
    EXPECT_EQ(CoinManager::Balance(), 100);

    mission->SetCurValue(10, 3, 2.5f);
    EXPECT_TRUE(mission->completed);
    EXPECT_EQ(CoinManager::Balance(), 250);
    // The default of -1 keeps a missing key from passing for a stored balance.
    EXPECT_EQ(store->getInt(StoredKeys::COIN, -1), 250);
    EXPECT_EQ(coins->text, "250") << "the HUD's coin label follows";
    EXPECT_EQ(completedMissions(), 1);
    // The banner keeps the completed mission, in the completed colour, until the next attempt...
    EXPECT_EQ(bannerStatus->text, "(30/25)");
    EXPECT_EQ(bannerInfo->text, "mission 25");
    EXPECT_EQ(bannerInfo->color, kCompletedColour);
    EXPECT_EQ(bannerStatus->color, kCompletedColour);
    // ...while the logic already holds the next one, from zero.
    EXPECT_EQ(mission->curValue, 0);
    EXPECT_EQ(mission->status, "(0/" + std::to_string(mission->valueComplete) + ")");
    // Only openMission writes this wording, so a different text shows that a real draw has
    // replaced the mission.
    EXPECT_NE(mission->infoMission, "mission 25");
}

// The first mission gets 40 for a target of 25. If the surplus were carried over, the 10 of the
// next round would make 25 and complete the second mission at once.
TEST_F(MissionFixture, AnOvershootPaysOnceAndTheNextMissionStartsFromZero) {
    boot();
    openMission(1, 25);
    mission->SetCurValue(40, 0, 0);
    EXPECT_EQ(completedMissions(), 1);
    openMission(1, 25);  // make the freshly drawn mission a known one
    mission->SetCurValue(10, 0, 0);
    EXPECT_FALSE(mission->completed);
    EXPECT_EQ(bannerStatus->text, "(10/25)") << "the 15 beyond the old target are dropped";
    EXPECT_EQ(completedMissions(), 1);
}

// The three arguments differ, so the status tells which one was counted: 3 for kind 1, 5 for kind
// 2, and 7.6 rounded to 8 for kind 3. openMission sets the progress back to zero, so nothing
// carries over between kinds.
TEST_F(MissionFixture, OnlyTheOpenKindCounts) {
    const std::pair<int, const char*> kinds[] = {{1, "(3/20)"}, {2, "(5/20)"}, {3, "(8/20)"}};
    boot();
    for (auto [kind, status] : kinds) {
        openMission(kind, 20);
        mission->SetCurValue(3, 5, 7.6f);
        EXPECT_EQ(bannerStatus->text, status) << "kind " << kind;
    }
}

// The first round leaves its mission open at 1 of 20 and the second completes one at 1 of 1; both
// must make the same two requests in the same order. boot clears the recorded calls, so nothing
// from start-up is in the list.
TEST_F(MissionFixture, EveryScoredRoundAsksForThePatchAndInterstitialOne) {
    boot();
    openMission(2, 20);
    mission->SetCurValue(0, 1, 0);
    openMission(2, 1);
    mission->SetCurValue(0, 1, 0);
    EXPECT_THAT(host->calls(), ElementsAre(HostCall{"showWaterFallPatchAd", {10001}},
                                           HostCall{"showWaterFallInterstitialAd", {16}},
                                           HostCall{"showWaterFallPatchAd", {10001}},
                                           HostCall{"showWaterFallInterstitialAd", {16}}));
}

TEST_F(MissionFixture, TheBannerIsRefreshedForTheNewMissionOnlyAtTheNextAttempt) {
    boot();
    openMission(1, 25);
    mission->setInfoMission();
    mission->resetsaukhiHoanthanh();  // nothing completed: nothing changes
    EXPECT_EQ(bannerInfo->text, "mission 25");

    // Completes the mission. The logic draws the next one here, yet the banner must keep the old
    // text, even through ShowMissioEndgame, until resetsaukhiHoanthanh copies the new mission to
    // it and clears completed.
    mission->SetCurValue(30, 0, 0);
    mission->ShowMissioEndgame();
    EXPECT_EQ(bannerInfo->text, "mission 25");
    mission->resetsaukhiHoanthanh();
    EXPECT_FALSE(mission->completed);
    EXPECT_EQ(bannerInfo->text, mission->infoMission);
    EXPECT_EQ(bannerCoins->text, std::to_string(mission->coinComplete));
    EXPECT_EQ(bannerStatus->text, "(0/" + std::to_string(mission->valueComplete) + ")");
    EXPECT_EQ(bannerInfo->color, (Color{1, 1, 1, 1}));
}

// Timers and animator must run on real time here, since a time scale of 0 would freeze anything
// scaled. The doubling is used up first, so that its button is hidden and its return can be seen.
TEST_F(MissionFixture, TheBannerHidesThreeRealSecondsAfterItShowsAndReArmsTheDoubling) {
    boot();
    endGame->SHOW();
    run(0.6);
    endGame->DoubleCoinCall();
    ASSERT_FALSE(doubleButton->gameObject().activeSelf());
    engine.time().timeScale = 0;  // the round is over: real time only

    mission->showMission();
    EXPECT_TRUE(banner->gameObject().activeSelf());
    EXPECT_TRUE(doubleButton->interactable);
    // Stops just short of the three seconds, and the next 0.2 s steps past them to 3.1. The pair
    // pins the delay from both sides without relying on one exact frame.
    run(2.9);
    EXPECT_TRUE(host->calls().empty());
    EXPECT_FALSE(doubleButton->gameObject().activeSelf()) << "the offer is re-armed only when the banner leaves";
    run(0.2);
    EXPECT_THAT(host->calls(), ElementsAre(HostCall{"showWaterFallBannerAd", {1200}}));
    EXPECT_TRUE(doubleButton->gameObject().activeSelf());
    EXPECT_TRUE(doubleButton->interactable);
    // The hide clip lasts 0.3 s and fires eventAimHide at its end, so half a second is enough for
    // the banner to be deactivated.
    run(0.5);
    EXPECT_FALSE(banner->gameObject().activeSelf()) << "the hide animation ends by deactivating the banner";

    mission->ShowMissioEndgame();
    EXPECT_TRUE(banner->gameObject().activeSelf());
    // Far longer than the 0.3 s clip. The EndOfRound state has no next state, so the animator must
    // still be in it, whereas a plain show would have moved on to Shown.
    run(1);
    EXPECT_TRUE(bannerAnimator->isInState("EndOfRound"));
}

}  // namespace
}  // namespace cc::test
