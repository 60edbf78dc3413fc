// The round HUD: its start state, the countdown label, freezing and thawing the game against slow
// motion, the end of a scored round on real time, retry, the E key and the headless round lines.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/input/Input.h"
#include "engine/services/achievements/AchievementService.h"
#include "game/ragdoll/SlowMotionManager.h"

namespace cc::test {
namespace {

// The HUD is built by each test and not in advance, so that stored values and shared flags can be
// set before its creation reads them. One frame afterwards lets the GUIManager start and register.
// The slow-motion keeper is added only where a test needs something competing for the time scale.
class GUIManagerTest : public HudFixture {
protected:
    /// A slow-motion keeper that, while the game is not halted, writes the time scale every frame.
    void addSlowMotion() { engine.createObject("SlowMotion").addBehaviour<SlowMotionManager>(); }
};

TEST_F(GUIManagerTest, CreationLoadsTheBalanceAndStartPreparesTheRound) {
    store->setInt("COIN", 450);
    // The flags are shared by the whole program and may be left set by an earlier round, so
    // creation has to clear them.
    BadLogic::playing = BadLogic::pause = true;
    buildHud();
    EXPECT_EQ(coins->text, "450");
    EXPECT_EQ(CoinManager::Balance(), 450);
    EXPECT_FALSE(BadLogic::playing);
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_FALSE(GUIManager::Instance);  // registers at its first frame

    // Both objects are put in the opposite of their expected state, so the checks after the frame
    // can pass only if the start code sets them.
    panel->setActive(false);
    eject->setActive(true);
    engine.frame(1.0 / 60);
    EXPECT_EQ(GUIManager::Instance.get(), gui);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(eject->activeSelf());
    EXPECT_FALSE(countdown->enabled());
    EXPECT_FALSE(endGame->gameObject().activeSelf());
}

TEST_F(GUIManagerTest, CountdownLabelShowsWhatItIsGivenUntilDisabled) {
    buildHud();
    engine.frame(1.0 / 60);
    for (const char* shown : {"3", "2", "1", ""}) {
        gui->_Countdown(shown);
        EXPECT_TRUE(countdown->enabled());
        EXPECT_EQ(countdown->text, shown);
    }
    gui->disable_txtCountdown();
    EXPECT_FALSE(countdown->enabled());
    // Disabling a label that is already off must leave it off.
    gui->disable_txtCountdown();
    EXPECT_FALSE(countdown->enabled());
}

TEST_F(GUIManagerTest, FreezesHoldAgainstSlowMotionAndThawsRestoreIt) {
    enum Step { Pause, Resume, EndRound, Again };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float scale;  // after the steps and a few frames
        bool pause;
    };
    // Freezes are not counted: in "resume behind the end panel" the round end and the pause both
    // halt the game, yet a single resume brings the scale back to 1 and clears the flag.
    const Case cases[] = {
        {"pause", {Pause}, 0, true},
        {"pause, resume", {Pause, Resume}, 1, false},
        {"round over", {EndRound}, 0, true},
        {"pause while round over", {EndRound, Pause}, 0, true},
        {"resume behind the end panel", {EndRound, Pause, Resume}, 1, false},
        {"retry", {EndRound, Again}, 1, false},
        {"retry after pause", {Pause, Again}, 1, false},
    };
    buildHud();
    // The keeper writes the time scale on every frame while the game is not halted, so a freeze
    // that set only the scale would be undone at the next frame.
    addSlowMotion();
    engine.frame(1.0 / 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Step s : c.steps) {
            switch (s) {
                case Pause: gui->showPause(); break;
                case Resume: gui->hidePause(); break;
                case EndRound: gui->OnEndGame(); break;
                case Again: gui->ClickAgain(); break;
            }
            // Six frames after each step give the keeper time to overwrite a halt that does not
            // hold.
            run(0.1);
        }
        EXPECT_EQ(engine.time().timeScale, c.scale);
        EXPECT_EQ(BadLogic::pause, c.pause);
        // The cases share one HUD, so the game is set running again before the next one begins.
        gui->hidePause();
        run(0.1);
    }
}

TEST_F(GUIManagerTest, EndPanelShowsOnRealTimeWhileTheGameIsHaltedAndHidesOnRetry) {
    buildHud();
    engine.frame(1.0 / 60);
    gui->OnEndGame();
    EXPECT_TRUE(endGame->gameObject().activeSelf());
    // The show clip lasts 0.5 s, so 0.4 s stops inside it and the next 0.2 s passes its end. The
    // time scale is 0 throughout, and the clip advances only because the animator uses unscaled
    // time.
    run(0.4);
    EXPECT_EQ(animator->currentState(), "Showing");
    EXPECT_TRUE(animator->enabled());  // still showing
    run(0.2);
    EXPECT_FALSE(animator->enabled());  // endShow ran at the end of the show clip
    EXPECT_EQ(engine.time().timeScale, 0);

    gui->ClickAgain();
    EXPECT_EQ(engine.time().timeScale, 1);
    // Long enough for the 0.25 s hide clip, whose last key switches the panel off.
    run(0.5);
    EXPECT_FALSE(endGame->gameObject().activeSelf());

    gui->OnEndGame();  // the next round's panel shows again from the start
    EXPECT_TRUE(endGame->gameObject().activeSelf());
    // The animator needs a frame to act on the show trigger. "Showing" proves the clip started
    // over instead of staying in the state left by the hide.
    engine.frame(1.0 / 60);
    EXPECT_EQ(animator->currentState(), "Showing");
}

TEST_F(GUIManagerTest, TheF8TestingKeyShowsTheEndPanelWithoutHaltingTheGame) {
    buildHud();
    engine.frame(1.0 / 60);
    engine.input().pressKey(Key::F8);
    // The key press is acted on during a frame, so nothing shows until one has run.
    engine.frame(1.0 / 60);
    EXPECT_TRUE(endGame->gameObject().activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(BadLogic::pause);
}

// Stands in for the platform's achievement service: it keeps the reported ids in order and answers
// each report at once.
class RecordingAchievements : public AchievementService {
public:
    RecordingAchievements() {
        std::vector<AchievementEntry> entries;
        // The ids follow their position, a1 to a19, so a reported id tells directly which catalog
        // entry was chosen.
        for (int i = 1; i <= 19; ++i) entries.push_back({"a" + std::to_string(i), ""});
        catalog_ = AchievementCatalog(entries);
    }
    void reportProgress(const std::string& id, double percent, Completion done) override {
        reported.push_back(id);
        // A round end reports only complete achievements, never partial progress.
        EXPECT_EQ(percent, 100.0);
        done(false);
    }
    const AchievementCatalog& catalog() const override { return catalog_; }
    std::vector<std::string> reported;

private:
    AchievementCatalog catalog_;
};

TEST_F(GUIManagerTest, RoundEndReportsAchievementsFromTheStoredProgress) {
    RecordingAchievements service;
    engine.setAchievements(&service);
    // Both figures are stored before the HUD is built, so the report can be traced to stored
    // progress, with no round played.
    store->setInt("COIN", 5000);
    store->setInt("0BESTSCORE", 100000);
    buildHud();
    engine.frame(1.0 / 60);
    gui->OnEndGame();
    // The whole list is compared, so an extra, missing or repeated report fails, as does a change
    // of order.
    EXPECT_EQ(service.reported, (std::vector<std::string>{"a15", "a17"}));
    // The service is local to this test while the engine belongs to the fixture and outlives it,
    // so the engine's pointer must be cleared before the service is destroyed.
    engine.setAchievements(nullptr);
}

TEST_F(GUIManagerTest, MenuButtonLeavesTheHaltToTheHomeScreenWhichLiftsIt) {
    buildHud();
    engine.frame(1.0 / 60);
    gui->OnEndGame();
    gui->ClickToMenu();
    // The click does not lift the halt. The game stays frozen until the next frame, when the home
    // screen is in place and resets both the scale and the flag.
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(BadLogic::pause);
    engine.frame(1.0 / 60);
    EXPECT_EQ(engine.sceneName(), "Home");
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(BadLogic::pause);
}

}  // namespace
}  // namespace cc::test
