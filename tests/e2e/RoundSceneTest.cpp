// The real round scene played through its buttons: a full-power launch ends on the end panel with
// the six rows of the score and the coins; retry brings a fresh figure with the game running
// again; the menu button goes home, and choosing map 0 there comes back to the round.
#include <gtest/gtest.h>

#include <algorithm>

#include "RoundSceneFixture.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/RoundEnded.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/scoring/ScoreManager.h"

namespace cc::test {
namespace {

class RoundSceneTest : public RoundSceneFixture {
protected:
    RoundSceneTest() : previousListener(RoundEnded::listen([this](const RoundFigures& f) { told.push_back(f); })) {}
    ~RoundSceneTest() override { RoundEnded::listen(std::move(previousListener)); }

    std::vector<std::string> panelRows() {
        std::vector<std::string> rows;
        for (const auto& label : engine.findFirst<ScoreEndGame>()->TEXTS) rows.push_back(label->text);
        return rows;
    }

    std::string text(const std::string& path) { return engine.findPath(path)->getBehaviour<Text>()->text; }

    std::vector<RoundFigures> told;  // what the rounds told RoundEnded
    RoundEnded::Listener previousListener;
};

TEST_F(RoundSceneTest, LaunchEndPanelRetryMenuAndBack) {
    engine.loadSceneNow("Main");
    engine.frame(kFrame);
    engine.frame(kFrame);
    ASSERT_TRUE(GUIManager::Instance);
    ASSERT_TRUE(PlayerControlManager::Instance);
    EXPECT_EQ(text("Canvas/TopBar/ScoreBox/Best/Text"), "最佳:0");
    EXPECT_EQ(text("Canvas/TopBar/ScoreBox/Caption"), "伤害") << "the score in the round counts damage";

    launchAtFullPower();
    EXPECT_TRUE(BadLogic::playing);
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120)) << "the round never ended";
    ASSERT_TRUE(runUntil([&] { return !engine.findPath("Canvas/EndPanel")->getBehaviour<Animator>()->enabled(); }, 2))
        << "the end panel's show animation never ended";

    // The end panel: the rows of the score, coins in row 0, all on a halted game.
    ScoreManager& score = *ScoreManager::Instance;
    EXPECT_EQ(panelRows(), score.texts());
    EXPECT_EQ(panelRows()[0], std::to_string(score.coinEarned()));
    for (const std::string& row : panelRows()) EXPECT_FALSE(row.empty());
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_FALSE(BadLogic::playing);
    EXPECT_EQ(text("Canvas/TopBar/ScoreBox/Score"), std::to_string(score.totalScore()));
    EXPECT_EQ(text("Canvas/TopBar/ScoreBox/Caption"), "总分");
    EXPECT_EQ(text("Canvas/EndPanel/Card/Header/Total"), std::to_string(score.totalScore()))
        << "the total the best score and the coins come from, beside the rows";
    EXPECT_EQ(text("Canvas/TopBar/ScoreBox/Best/Text"), "最佳:" + std::to_string(score.totalScore()));
    EXPECT_EQ(text("Canvas/TopBar/CoinBox/Coins"), std::to_string(score.coinEarned()));
    EXPECT_FALSE(engine.findPath("Canvas/Countdown")->getBehaviour<Text>()->enabled());
    EXPECT_FALSE(engine.findPath("Canvas/PowerBar/Fill")->activeSelf());
    EXPECT_FALSE(engine.findPath("Canvas/ResetButton")->activeSelf());

    // The round told its figures once, the same the panel shows and the figure counted.
    ASSERT_EQ(told.size(), 1u);
    const PlayerMovement& figure = *PlayerControlManager::Instance->playerMovement;
    EXPECT_EQ(told[0].rows, score.texts());
    EXPECT_EQ(told[0].total, score.totalScore());
    EXPECT_EQ(told[0].coins, score.coinEarned());
    EXPECT_EQ(told[0].damage, score.curScore);
    EXPECT_EQ(told[0].bones, figure.countTimeBone);
    // Each body part's share: together the round's damage and its broken bones.
    int partDamage = 0, partBones = 0, worstHit = 0;
    for (const PartInjury& part : told[0].parts) {
        partDamage += part.damage, partBones += part.bones, worstHit = std::max(worstHit, part.worst);
        EXPECT_EQ(part.broken(), part.bones > 0);
    }
    EXPECT_EQ(partDamage, told[0].damage);
    EXPECT_EQ(partBones, told[0].bones);
    EXPECT_GE(told[0].best.size, worstHit) << "the best moment is at least the hardest hit";
    EXPECT_GE(told[0].best.time, told[0].firstHit);

    // The crash report behind its tab: the list and the silhouette show each part's share, the best
    // moment its time; with no replay viewer there is no replay button.
    const std::string page = "Canvas/EndPanel/Report/Page";
    EXPECT_FALSE(engine.findPath(page)->activeSelf()) << "the panel opens on its scores";
    ASSERT_TRUE(button("Canvas/EndPanel/Card/ReportTab").click());
    EXPECT_TRUE(engine.findPath(page)->activeSelf());
    EXPECT_EQ(text(page + "/List/head/Damage"), std::to_string(told[0].parts[0].damage));
    EXPECT_EQ(text(page + "/Figure/Numbers/head/Value"), std::to_string(told[0].parts[0].damage));
    EXPECT_EQ(text(page + "/List/head/Broken"), told[0].parts[0].broken() ? "骨折" : "-");
    EXPECT_NE(text(page + "/Best").find("最佳时刻"), std::string::npos);
    EXPECT_FALSE(engine.findPath(page + "/Replay")->activeSelf());
    EXPECT_TRUE(engine.findPath("Canvas/EndPanel/Report/RecordBanner")->activeSelf()) << "the first round sets records";
    EXPECT_NE(text("Canvas/EndPanel/Report/RecordBanner/Text").find("最大撞击"), std::string::npos);
    ASSERT_TRUE(button(page + "/Back").click());
    EXPECT_FALSE(engine.findPath(page)->activeSelf());
    EXPECT_GT(told[0].firstHit, 0);
    EXPECT_FALSE(told[0].ejectGap) << "on foot there was no eject";

    // Retry: a fresh figure, the game running again, the panel gone.
    PlayerMovement* crashed = PlayerControlManager::Instance->playerMovement.get();
    ASSERT_TRUE(button("Canvas/EndPanel/Card/Retry").click());
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(BadLogic::pause);
    runUntil([] { return false; }, 0.5);
    EXPECT_FALSE(engine.findPath("Canvas/EndPanel")->activeSelf());
    EXPECT_NE(PlayerControlManager::Instance->playerMovement.get(), crashed);
    EXPECT_TRUE(PlayerControlManager::Instance->playerMovement);
    EXPECT_EQ(text("Canvas/TopBar/ScoreBox/Score"), "0");
    EXPECT_TRUE(engine.findPath("Canvas/PlayButton")->activeSelf());
    EXPECT_TRUE(engine.findPath("Canvas/ControlPanel")->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1);  // slow motion keeps it running

    // The menu and back.
    launchAtFullPower();
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120));
    runUntil([] { return false; }, 1);
    ASSERT_TRUE(button("Canvas/EndPanel/Card/Menu").click());
    engine.frame(kFrame);
    EXPECT_EQ(engine.sceneName(), "Home");
    chooseMapAtHome(0);
    ASSERT_TRUE(runUntil([&] { return engine.sceneName() == "Main"; }, 2));
    engine.frame(kFrame);
    EXPECT_TRUE(GUIManager::Instance);
    EXPECT_FALSE(BadLogic::pause);
    runUntil([] { return false; }, 0.2);
    EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(RoundSceneTest, AScorelessRoundIsSimplyPlacedAgain) {
    store->setInt("COIN", 300);
    engine.loadSceneNow("Main");
    engine.frame(kFrame);
    engine.frame(kFrame);
    PlayerMovement* first = PlayerControlManager::Instance->playerMovement.get();
    Button& play = button("Canvas/PlayButton");
    ASSERT_TRUE(play.press());
    ASSERT_TRUE(play.release());  // the bar never moved: no push at all
    ASSERT_TRUE(runUntil([&] { return PlayerControlManager::Instance->playerMovement.get() != first; }, 10))
        << "the figure was never replaced";
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(engine.findPath("Canvas/EndPanel")->activeSelf());
    EXPECT_TRUE(engine.findPath("Canvas/PlayButton")->activeSelf());
    EXPECT_TRUE(told.empty()) << "a scoreless round reports nothing";
    EXPECT_EQ(CoinManager::Balance(), 300);
    EXPECT_FALSE(store->hasKey("0BESTSCORE"));
}

TEST_F(RoundSceneTest, PauseAndResumeButtons) {
    engine.loadSceneNow("Main");
    engine.frame(kFrame);
    ASSERT_TRUE(button("Canvas/TopBar/PauseButton").click());
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(BadLogic::pause);
    EXPECT_TRUE(engine.findPath("Canvas/PauseLayer/PausePanel")->activeSelf());

    ASSERT_TRUE(button("Canvas/PauseLayer/PausePanel/Card/Resume").click());
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_FALSE(engine.findPath("Canvas/PauseLayer/PausePanel")->activeSelf());
}

}  // namespace
}  // namespace cc::test
