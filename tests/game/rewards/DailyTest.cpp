// The daily tasks panel: rows follow the rounds counter, a reached task pays once and its
// five-times video four times more, and the day rolls over only when the panel first starts on a
// new day.
#include "RewardsFixture.h"

#include "engine/scene/Log.h"
#include "game/rewards/Daily.h"
#include "game/rewards/DailyItem.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

// Places the panel, presses its buttons by their scene paths and compares the rows with the stored
// keys and the coin balance. The rounds counter, the claims and the day outlive the panel, so
// destroying it and calling open() again stands for a new visit. The first start on a new day
// clears the counter and the claims, which is why tests usually set rounds after open(). They then
// close and reopen the panel, since rows are refreshed only as they are shown.
const std::string kList = "Canvas/Daily/Card/List/";
const std::string kPop = "Canvas/Daily/RewardPanel";

class DailyTest : public RewardsFixture {
protected:
    /// Places the panel (closed, as the home screen holds it) and opens it.
    Daily& open() {
        // The panel is put away first, so that it opens through its own dailyPanelActive().
        GameObject& o = place("rewards/Daily");
        o.setActive(false);
        daily = o.getBehaviour<Daily>();
        daily->dailyPanelActive(true);
        engine.frame(kFrame);
        return *daily;
    }
    // Rows count from 1, like the claim keys: row(2, "Claim/Label") is
    // "Canvas/Daily/Card/List/Row2/Claim/Label", and its claim is stored under curClaimKey2.
    std::string row(int index, const std::string& part) const { return kList + "Row" + std::to_string(index) + "/" + part; }
    std::string status(int index) const { return textAt(row(index, "Claim/Label")); }
    int coins() const { return store->getInt("COIN"); }

    Daily* daily = nullptr;
};

TEST_F(DailyTest, RowsFollowTheRoundsStartedToday) {
    open();
    struct Case {
        int rounds;
        const char* row2Status;  // the 3-round task
        const char* row2Progress;
        float row2Fill;
        bool row1Claimable;
    };
    // Progress stops at the target: 7 rounds still read 3 / 3 with a full bar. At 2 rounds the
    // first task can be claimed while the second is two thirds full.
    const Case cases[] = {
        {0, "未达成", "0 / 3", 0.0f, false},
        {2, "未达成", "2 / 3", 2.0f / 3, true},
        {3, "可领取", "3 / 3", 1.0f, true},
        {7, "可领取", "3 / 3", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounds);
        Daily::setCurLevels(c.rounds);
        daily->dailyPanelActive(false);
        daily->dailyPanelActive(true);  // rows refresh as they are shown
        EXPECT_EQ(status(2), c.row2Status);
        EXPECT_EQ(textAt(row(2, "Bar/Progress")), c.row2Progress);
        EXPECT_NEAR(get<Image>(row(2, "Bar/Fill")).fillAmount(), c.row2Fill, 1e-5);
        EXPECT_EQ(get<Button>(row(1, "Claim")).interactable, c.row1Claimable);
        // Row 4 stays locked in each case, so its target lies above 7 rounds.
        EXPECT_FALSE(get<Button>(row(4, "Claim")).interactable);
    }
    EXPECT_EQ(textAt(row(2, "Detail")), "今天开始 3 局游戏");
}

TEST_F(DailyTest, AClaimPaysOnceAndTheVideoPaysFourTimesMore) {
    // This round is counted before the first opening and is wiped by it; the one added after the
    // opening is what makes row 1 claimable.
    Daily::addTimes(1);
    open();
    EXPECT_EQ(Daily::curLevels(), 0) << "the first opening is a new day";
    Daily::addTimes(1);
    daily->dailyPanelActive(false);
    daily->dailyPanelActive(true);
    ASSERT_TRUE(click(row(1, "Claim")));
    EXPECT_EQ(coins(), 100);
    // The claim is stored with the payout, under the row's own key.
    EXPECT_EQ(store->getInt("curClaimKey1"), 1);
    EXPECT_EQ(status(1), "已领取");
    EXPECT_TRUE(shown(kPop));
    EXPECT_EQ(textAt(kPop + "/Card/Message"), "恭喜获得 100 金币");
    EXPECT_TRUE(shown(kPop + "/Card/CloseReward"));
    EXPECT_FALSE(shown(kPop + "/Card/Countdown"));
    EXPECT_FALSE(click(row(1, "Claim"))) << "a claimed task cannot be claimed again";

    click(kPop + "/Card/Max5");
    videoEnds("close");
    EXPECT_EQ(coins(), 100) << "a video closed early pays nothing";
    // The pop-up stays after an early close, so the offer can be tried again.
    EXPECT_TRUE(shown(kPop));
    run(11);  // the video cooldown
    click(kPop + "/Card/Max5");
    videoEnds("complete");
    // 100 from the claim plus 4 × 100 from the video, which makes five times the reward in all.
    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(shown(kPop));
    EXPECT_EQ(CoinManager::Balance(), 500);
}

TEST_F(DailyTest, TheFiveTimesOfferFollowsTheLastClaim) {
    open();
    // Three rounds reach the first two tasks together, so both can be claimed in turn: 100 + 200 =
    // 300 before the video.
    Daily::setCurLevels(3);
    daily->dailyPanelActive(false);
    daily->dailyPanelActive(true);
    click(row(1, "Claim"));
    click(kPop + "/Card/CloseReward");
    EXPECT_FALSE(shown(kPop));
    click(row(2, "Claim"));
    EXPECT_EQ(coins(), 300);
    click(kPop + "/Card/Max5");
    videoEnds("complete");
    EXPECT_EQ(coins(), 300 + 800) << "four times the second task's 200, not the first's";
}

TEST_F(DailyTest, TheDayRollsOverOnlyWhenThePanelFirstStartsOnANewDay) {
    open();
    EXPECT_EQ(store->getString("curDayKey"), "2026/3/14");
    Daily::setCurLevels(5);
    daily->dailyPanelActive(false);
    daily->dailyPanelActive(true);
    ASSERT_TRUE(click(row(1, "Claim")));
    // The date changes while the panel object lives on. Hiding and showing it does not start it
    // again, so the day is not compared.
    setDate("2026/3/15");
    daily->dailyPanelActive(false);
    daily->dailyPanelActive(true);
    EXPECT_EQ(Daily::curLevels(), 5) << "reopening in the same visit keeps counting across midnight";
    EXPECT_EQ(status(1), "已领取");

    // Only a new panel object starts afresh; it finds 2026/3/14 stored against today's 2026/3/15
    // and clears the counter and the claims.
    engine.destroyImmediate(&daily->gameObject());
    open();
    EXPECT_EQ(Daily::curLevels(), 0);
    EXPECT_EQ(store->getInt("curClaimKey1"), 0);
    EXPECT_EQ(status(1), "未达成");
    EXPECT_EQ(store->getString("curDayKey"), "2026/3/15");
}

TEST_F(DailyTest, AStoredDayThatIsNotADateCountsAsAnotherDay) {
    // The day is compared as written: "2026/03/14" means the fixture's own date, but its leading
    // zero makes it another day. The word "int" is not stored; it selects a number under the key
    // in place of a text.
    for (const char* damaged : {"", "2026/03/14", "yesterday", "int"}) {
        SCOPED_TRACE(damaged);
        if (std::string(damaged) == "int")
            store->setInt("curDayKey", 20260314);
        else
            store->setString("curDayKey", damaged);
        // Rounds, a claim and coins are set before opening, so the reset of the first two shows
        // and the coins can be seen to survive it.
        Daily::setCurLevels(4);
        store->setInt("curClaimKey2", 1);
        holdCoins(700);
        open();
        EXPECT_EQ(Daily::curLevels(), 0);
        EXPECT_EQ(store->getInt("curClaimKey2"), 0);
        EXPECT_EQ(store->getString("curDayKey"), "2026/3/14");
        EXPECT_EQ(CoinManager::Balance(), 700) << "nothing else is touched";
        // The next value needs a panel that has not started yet, as the day is checked only then.
        engine.destroyImmediate(&daily->gameObject());
    }
}

TEST_F(DailyTest, OpeningAsksForTheInterstitialAndCloseHidesThePanel) {
    // Capturing begins before open(), because the request is logged during the opening.
    LogCapture log;
    open();
    EXPECT_TRUE(log.contains("显示插屏2"));
    click("Canvas/Daily/Card/Close");
    EXPECT_FALSE(daily->gameObject().activeSelf());
}

}  // namespace
}  // namespace cc::test
