// Score accounting: the end-of-round rows, whole points with halves to even, coins by truncation,
// and the strictly better best score per map.
#include <gtest/gtest.h>

#include <algorithm>

#include "../storage/StoreFixture.h"
#include "engine/scene/Log.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/scoring/ScoreManager.h"
#include "support/FaultInjectingFileOps.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

using Rows = std::vector<std::string>;

// Drives a score keeper through a round's end and checks the points, rows, coins, best score and
// what reaches disk. makeScoreKeeper builds the labels and the keeper in the fixture's engine; a
// test then feeds damage through SetScore and the other amounts through SetScoreALL, which fills
// the rows, adds up the total, pays the coins and updates the map's best. The map number and the
// stored best must be set before the keeper is built, since it reads them at scene start. A keeper
// used for several rounds needs _resetScore between them, or the next total starts from the last
// one.
class ScoreManagerTest : public StoreFixture {
protected:
    /// A score keeper with one category per row: coins 0, damage 1, air 2, bones 3, flips 4, vehicle 5.
    ScoreManager& makeScoreKeeper() {
        score = &engine.createObject("Score").addBehaviour<Text>();
        best = &engine.createObject("Best").addBehaviour<Text>();
        GameObject& o = engine.createObject("ScoreManager");
        // Kept inactive while the labels and categories are filled in, so that the keeper finds
        // them in place when it is activated.
        o.setActive(false);
        auto& m = o.addBehaviour<ScoreManager>();
        m.txtScore = score;
        m.txtBestScore = best;
        // The three numbers are points per unit, the amount so far and the row. Damage has 0 per
        // unit because SetScore takes it as points already.
        m.CoinEarned = {0, 0, 0};
        m.DamageScore = {0, 0, 1};
        m.AirTimeScore = {100, 0, 2};
        m.BoneBreakingScore = {50, 0, 3};
        m.FlipScore = {30, 0, 4};
        m.VehicleBreakingScore = {40, 0, 5};
        o.setActive(true);
        engine.frame(0.02);
        return m;
    }
    Text* score = nullptr;
    Text* best = nullptr;
};

TEST_F(ScoreManagerTest, SceneStartShowsTheMapsBestAndEmptyRows) {
    BadLogic::nameMap = 4;
    store->setInt("4BESTSCORE", 8800);
    // A best under map 0's key, which would show as 1 if the keeper read the wrong map.
    store->setInt("0BESTSCORE", 1);
    ScoreManager& m = makeScoreKeeper();
    EXPECT_EQ(ScoreManager::Instance.get(), &m);
    EXPECT_EQ(m.bestScore(), 8800);
    EXPECT_EQ(best->text, "最佳:8800");
    EXPECT_EQ(m.texts(), Rows(6));
    EXPECT_FALSE(m.checkScore());
}

TEST_F(ScoreManagerTest, ImpactsAddUpOnTheHud) {
    ScoreManager& m = makeScoreKeeper();
    for (int points : {20, 35, 1}) m.SetScore(points);
    EXPECT_EQ(m.curScore, 56);
    EXPECT_EQ(score->text, "56");
    EXPECT_TRUE(m.checkScore());
}

// In the first case 2.456 s rounds to 2.46 and gives 246, 3 bones give 150 and 2 flips 60, so the
// total is 1234 + 246 + 150 + 60 = 1690 and pays 16 coins. The two cases with 20 damage sit on a
// half: 0.125 s goes down to 0.12 and 0.625 s to 0.62, as both have an even last digit.
TEST_F(ScoreManagerTest, SetScoreAllRows) {
    struct Case {
        int damage;
        float air, bones, flips, vehicle;
        Rows rows;
        int total;
    };
    const Case cases[] = {
        {1234, 2.456f, 3, 2, 0, {"16", "1234", "246 (2.46 秒)", "150 (3 次)", "60 (2 次)", "0 (0 次)"}, 1690},
        {5, 0, 0, 0, 0, {"0", "5", "0 (0 秒)", "0 (0 次)", "0 (0 次)", "0 (0 次)"}, 5},
        {100, 1.5f, 1, 0, 4, {"4", "100", "150 (1.5 秒)", "50 (1 次)", "0 (0 次)", "160 (4 次)"}, 460},
        {20, 0.125f, 0, 0, 0, {"0", "20", "12 (0.12 秒)", "0 (0 次)", "0 (0 次)", "0 (0 次)"}, 32},
        {20, 0.625f, 0, 0, 0, {"0", "20", "62 (0.62 秒)", "0 (0 次)", "0 (0 次)", "0 (0 次)"}, 82},
    };
    ScoreManager& m = makeScoreKeeper();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        m._resetScore();
        m.SetScore(c.damage);
        m.SetScoreALL(c.air, c.bones, c.flips, c.vehicle);
        EXPECT_EQ(m.texts(), c.rows);
        EXPECT_EQ(m.totalScore(), c.total);
        EXPECT_EQ(score->text, std::to_string(c.total));
    }
}

// The product is rounded, not its factors: 0.5 × 5 = 2.5 goes down to 2, 0.5 × 7 = 3.5 up to 4,
// and half a flip at 30 gives 15. Rounding halves up would fail the cases that come to 2.5 or 0.5.
TEST_F(ScoreManagerTest, WholePointsRoundHalvesToTheEvenNeighbour) {
    struct Case { float perFlip, flips; int points; };
    const Case cases[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {2.5f, 1, 2}, {1.5f, 1, 2}, {0.5f, 1, 0},
                          {0.5f, 3, 2}, {0.25f, 10, 2}, {0.3f, 10, 3}, {30, 0.5f, 15}};
    ScoreManager& m = makeScoreKeeper();
    for (const Case& c : cases) {
        m.FlipScore.value = c.perFlip;
        m._resetScore();
        m.SetFlipScore(c.flips);
        EXPECT_EQ(m.totalScore(), c.points) << c.perFlip << " x " << c.flips;
    }
}

TEST_F(ScoreManagerTest, AirTimeIsRoundedToHundredthsBeforeItScores) {
    ScoreManager& m = makeScoreKeeper();
    // At 1000 points a second a hundredth is worth 10 points, so a time left unrounded would show:
    // 1.004 s would score 1004 instead of 1000. 0.375 s is exactly a half in hundredths, 37.5, and
    // goes to the even 38.
    m.AirTimeScore.value = 1000;
    struct Case { float air, kept; int points; };
    for (Case c : {Case{1.004f, 1.0f, 1000}, Case{1.006f, 1.01f, 1010}, Case{0.375f, 0.38f, 380}}) {
        m._resetScore();
        m.setTimeAir(c.air);
        EXPECT_FLOAT_EQ(m.AirTimeScore.times, c.kept) << c.air;
        EXPECT_EQ(m.totalScore(), c.points) << c.air;
    }
}

TEST_F(ScoreManagerTest, CoinsAreTheTotalOverOneHundredTruncatedAndStoredAtOnce) {
    ScoreManager& m = makeScoreKeeper();
    int balance = 7;
    holdCoins(balance);
    for (auto [total, coins] : {std::pair{99, 0}, {100, 1}, {199, 1}, {250, 2}, {1, 0}}) {
        m._resetScore();
        m.SetScore(total);
        m.SetScoreALL(0, 0, 0, 0);
        balance += coins;
        EXPECT_EQ(m.coinEarned(), coins) << total;
        EXPECT_EQ(m.texts()[0], std::to_string(coins));
        EXPECT_EQ(CoinManager::Balance(), balance);
        EXPECT_EQ(reopened()->getInt("COIN"), balance) << "credited and saved before the end panel shows";
    }
}

TEST_F(ScoreManagerTest, OnlyAStrictlyBetterTotalBecomesTheMapsBest) {
    struct Case {
        int map;
        int storedBest;  // under this map's key before the round
        int total;
        int bestAfter;
        bool savedByTheBestScore;
    };
    const Case cases[] = {
        {0, 500, 499, 500, false},
        {0, 500, 500, 500, false},  // equal is not better
        {0, 500, 501, 501, true},
        {3, 0, 600, 600, true},     // a map without a best yet
        {12, 9000, 600, 9000, false},
    };
    FaultInjectingFileOps files(posixFileOps());  // counts the saves
    // The fixture's store is replaced by one that writes through the counting layer, and the
    // engine is pointed at the new one because the old one is destroyed here.
    store = std::make_unique<SettingsStore>(dir.path(), files);
    engine.setSettings(store.get());
    // Each save renames the file into place, then its backup.
    auto saves = [&files] {
        return std::count(files.attempted().begin(), files.attempted().end(), FileOp::rename) / 2;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + " total " + std::to_string(c.total));
        std::string key = std::to_string(c.map) + "BESTSCORE";
        std::string otherKey = c.map == 0 ? "1BESTSCORE" : "0BESTSCORE";
        store->deleteAll();
        store->setInt(otherKey, 700);  // another map's best never counts and is never touched
        // A stored best of 0 leaves the key absent, which is how map 3 gets its case of no best
        // yet.
        if (c.storedBest) store->setInt(key, c.storedBest);
        store->save();
        BadLogic::nameMap = c.map;
        ScoreManager& m = makeScoreKeeper();  // the round scene starts on that map

        m.SetScore(c.total);
        auto savesBefore = saves();
        m.SetScoreALL(0, 0, 0, 0);
        EXPECT_EQ(saves() - savesBefore, c.savedByTheBestScore ? 2 : 1) << "the coin save, then the best score's own";
        EXPECT_EQ(m.bestScore(), c.bestAfter);
        EXPECT_EQ(best->text, "最佳:" + std::to_string(c.bestAfter));
        EXPECT_EQ(store->getInt(key), c.bestAfter);
        EXPECT_EQ(store->getInt(otherKey), 700);
        // The coin save comes before the best score is written, so only the best score's own save
        // puts a new best on disk.
        EXPECT_EQ(reopened()->getInt(key), c.savedByTheBestScore ? c.bestAfter : c.storedBest);
    }
    engine.setSettings(nullptr);
    store.reset();  // before the file layer it writes through goes
}

TEST_F(ScoreManagerTest, AResetClearsTheRoundButKeepsTheBestAndTheRows) {
    ScoreManager& m = makeScoreKeeper();
    m.SetScore(900);
    // 900 damage plus 100 for a second of air, 50 for a bone and 30 for a flip make the 1080 that
    // must survive the reset.
    m.SetScoreALL(1, 1, 1, 0);
    Rows rows = m.texts();
    m._resetScore();
    EXPECT_EQ(m.curScore, 0);
    EXPECT_EQ(m.totalScore(), 0);
    EXPECT_EQ(m.coinEarned(), 0);
    EXPECT_EQ(score->text, "0");
    EXPECT_EQ(best->text, "最佳:1080");
    EXPECT_EQ(m.texts(), rows);
}

TEST_F(ScoreManagerTest, TheRowsGoToTheEndPanelAndTheCoinsToTheHud) {
    GameObject& panelObject = engine.createObject("EndPanel");
    panelObject.setActive(false);
    auto& panel = panelObject.addBehaviour<ScoreEndGame>();
    for (int i = 0; i < ScoreManager::kRows; ++i)
        panel.TEXTS.push_back(&engine.createObject("Row" + std::to_string(i)).addBehaviour<Text>());
    panelObject.setActive(true);
    GameObject& hudObject = engine.createObject("HUD");
    hudObject.setActive(false);
    auto& hud = hudObject.addBehaviour<GUIManager>();
    Text& coinLabel = engine.createObject("Coins").addBehaviour<Text>();
    hud.txtCoinmain = &coinLabel;
    store->setInt("COIN", 40);
    hudObject.setActive(true);  // the HUD loads the balance when it is created
    ScoreManager& m = makeScoreKeeper();
    m._scoreUI = &panel;

    m.SetScore(310);
    m.SetScoreALL(0, 0, 0, 0);
    for (int i = 0; i < ScoreManager::kRows; ++i) EXPECT_EQ(panel.TEXTS[size_t(i)]->text, m.texts()[size_t(i)]) << i;
    // 310 points give 3 coins, which reach the panel as the round's earnings and the HUD as the
    // new balance, 40 + 3.
    EXPECT_EQ(panel.CoinsEarn, 3);
    EXPECT_EQ(coinLabel.text, "43");
}

TEST_F(ScoreManagerTest, TheRoundEndLogsTheTotalBeforeThePass) {
    ScoreManager& m = makeScoreKeeper();
    LogCapture log;
    m.SetScore(10);
    m.SetScoreALL(0, 0, 0, 0);
    m.SetScoreALL(0, 0, 0, 0);  // a second pass without a reset starts from the first total
    // The first pass logs the 0 it starts from, the second the 10 the first left behind. If the
    // total were logged after adding, the line with 0 would be missing.
    EXPECT_TRUE(log.contains("Total Score: 0"));
    EXPECT_TRUE(log.contains("Total Score: 10"));
}

TEST_F(ScoreManagerTest, BrokenRowIndicesAreNamedAtSceneStart) {
    GameObject& o = engine.createObject("Broken");
    o.setActive(false);
    auto& m = o.addBehaviour<ScoreManager>();
    // Row 2 is claimed twice and row 6 lies past the last one, 5. Coins belong in row 0, so index
    // 2 is reported for CoinEarned as well, although it is within the rows.
    m.CoinEarned.index = 2;
    m.DamageScore.index = 2;
    m.FlipScore.index = 6;
    LogCapture log;
    o.setActive(true);
    engine.frame(0.02);
    EXPECT_TRUE(log.contains("DamageScore.index 2 is used by another category"));
    EXPECT_TRUE(log.contains("FlipScore.index 6 is outside the rows 0 to 5"));
    EXPECT_TRUE(log.contains("CoinEarned.index must be 0"));
}

}  // namespace
}  // namespace cc::test
