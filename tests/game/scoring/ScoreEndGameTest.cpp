// The end panel: rows and coins read back, the one doubling per round and what it pays, re-arming
// the offer, and the guarded feedback steps of a credit.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/scene/Log.h"
#include "game/storage/DataManager.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

class ScoreEndGameTest : public HudFixture {
protected:
    // Optional, because the credit test leaves it out to see what happens without the doubling
    // count.
    DataManager& addDataManager() { return engine.createObject("DataManager").addBehaviour<DataManager>(); }

    /// The end of a round that earned `coins`, the panel shown.
    void endRoundWith(int coins) {
        // The coin figure goes in as the text of the first row; SetScore reads it back into
        // CoinsEarn, which the doubling later pays from.
        endGame->SetScore({std::to_string(coins), "1234", "246 (2.46 秒)", "150 (3 次)", "60 (2 次)", "0 (0 次)"});
        gui->OnEndGame();
    }
};

TEST_F(ScoreEndGameTest, RowsAreCopiedAndTheCoinRowReadBack) {
    buildHud();
    engine.frame(1.0 / 60);
    const std::vector<std::string> texts = {"16", "1234", "246 (2.46 秒)", "150 (3 次)", "60 (2 次)", "0 (0 次)"};
    endGame->SetScore(texts);
    EXPECT_EQ(rowTexts(), texts);
    EXPECT_EQ(endGame->CoinsEarn, 16);
}

TEST_F(ScoreEndGameTest, ACoinRowThatIsNoWholeNumberIsReportedAndChangesNothing) {
    buildHud();
    engine.frame(1.0 / 60);
    // Gives CoinsEarn a known value, so that a bad row can be seen to leave it alone rather than
    // set it to 0.
    endGame->SetScore({"7", "", "", "", "", ""});
    // Empty text, trailing letters, a fraction and a leading space are all refused. The last entry
    // is all digits but too large for a 32-bit int.
    for (const char* bad : {"", "12a", "1.5", " 3", "99999999999"}) {
        // A new capture for each input, so a message logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        endGame->SetScore({bad, "", "", "", "", ""});
        EXPECT_EQ(endGame->CoinsEarn, 7) << bad;
        EXPECT_TRUE(log.contains("is not a whole number of coins")) << bad;
    }
}

TEST_F(ScoreEndGameTest, FirstShowStartsWithTheDoublingGroupsHidden) {
    buildHud();
    engine.frame(1.0 / 60);
    // Dirties the groups and the label first, so the checks below prove that the panel's first
    // frame clears them. The 12 coins were set before that frame and must survive it.
    lastEarnGroup->setActive(true);
    doubleGroup->setActive(true);
    doubled->text = "left over";
    endRoundWith(12);
    engine.frame(1.0 / 60);  // the panel's first frame
    EXPECT_FALSE(lastEarnGroup->activeSelf());
    EXPECT_FALSE(doubleGroup->activeSelf());
    EXPECT_EQ(doubled->text, "");
    EXPECT_EQ(endGame->CoinsEarn, 12);
    EXPECT_TRUE(doubleButton->usable());
}

TEST_F(ScoreEndGameTest, DoublingPaysTwiceTheRoundsCoinsOnce) {
    struct Case {
        int earned, balance;
        const char* lastEarn;
        const char* doubled;
        int balanceAfter;
    };
    // Doubling pays twice the round's coins on top of the held balance: 2 * 37 = 74, and 100 + 74
    // = 174. With 0 earned the balance stays at 100, but the doubling is still counted.
    const Case cases[] = {
        {37, 100, "37", "74", 174},
        {0, 100, "0", "0", 100},  // nothing to pay, but still one doubling
    };
    buildHud();
    DataManager& data = addDataManager();
    engine.frame(1.0 / 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earned);
        // The cases share one panel and one DataManager. The offer used up by the previous case
        // has to be re-armed, and the doublings are compared with the count taken before, not with
        // a fixed number.
        endGame->ResetDoubleCoinText();
        int doublingsBefore = data.X2Coins();
        holdCoins(c.balance);
        endRoundWith(c.earned);
        run(1.0);

        // The doubling has two steps: this call withdraws the button, and DoubleCoinCallBack then
        // pays and shows the figures.
        endGame->DoubleCoinCall();
        EXPECT_FALSE(doubleButton->gameObject().activeSelf());
        EXPECT_FALSE(doubleButton->usable());  // a second tap is impossible

        endGame->DoubleCoinCallBack();
        EXPECT_TRUE(lastEarnGroup->activeSelf());
        EXPECT_TRUE(doubleGroup->activeSelf());
        EXPECT_EQ(lastEarn->text, c.lastEarn);
        EXPECT_EQ(doubled->text, c.doubled);
        EXPECT_EQ(rows[0]->text, "");
        EXPECT_EQ(CoinManager::Balance(), c.balanceAfter);
        EXPECT_EQ(reopened()->getInt("COIN", -1), c.balanceAfter);
        EXPECT_EQ(coins->text, std::to_string(c.balanceAfter));
        EXPECT_EQ(data.X2Coins(), doublingsBefore + 1);
        gui->ClickAgain();
        run(0.5);
    }
}

// SetCoins adds to the balance, 5 + 20 = 25. The coins must be held and stored although three
// feedback steps find nothing to work on; each logs its own line and lets the next one run.
TEST_F(ScoreEndGameTest, CreditWithoutHudSoundOrProgressStoreStillPaysAndLogsEachMissingStep) {
    buildHud(false);
    engine.frame(1.0 / 60);
    holdCoins(5);
    LogCapture log;
    endGame->SetCoins(20);
    EXPECT_EQ(CoinManager::Balance(), 25);
    EXPECT_EQ(reopened()->getInt("COIN", -1), 25);
    int nulls = 0;
    // rfind with position 0 can match only at the start of the line, so this counts the lines that
    // begin with the prefix.
    for (const std::string& line : log.lines()) nulls += line.rfind("null at column ", 0) == 0;
    EXPECT_EQ(nulls, 3) << "the coin label, the chime and the doubling count";
}

TEST_F(ScoreEndGameTest, ResetDoubleCoinTextReArmsTheOffer) {
    buildHud();
    engine.frame(1.0 / 60);
    endRoundWith(9);
    endGame->DoubleCoinCall();
    endGame->DoubleCoinCallBack();
    endGame->ResetDoubleCoinText();
    EXPECT_FALSE(lastEarnGroup->activeSelf());
    EXPECT_FALSE(doubleGroup->activeSelf());
    EXPECT_EQ(lastEarn->text, "");
    EXPECT_EQ(doubled->text, "");
    EXPECT_TRUE(doubleButton->usable());

    // setCoinBtn switches the offer off and on by itself, without a new round or another reset.
    endGame->setCoinBtn(false);
    EXPECT_FALSE(doubleButton->usable());
    endGame->setCoinBtn(true);
    EXPECT_TRUE(doubleButton->usable());
}

}  // namespace
}  // namespace cc::test
