// The rounds the game records as they are played: the end panel's 回放 shows the round just played
// and gives the panel back as it was, 保存 keeps it once in the replays folder, the map's best is
// kept by itself, the crash report replays its best moment, and the home screen's list watches
// and deletes what was kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RoundSceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayViewer.h"
#include "engine/ui/Text.h"
#include "game/savedreplays/ReplayLibrary.h"
#include "game/savedreplays/SavedReplaysPanel.h"
#include "game/scoring/CrashReport.h"
#include "game/scoring/ScoreManager.h"

namespace cc::test {
namespace {

namespace fs = std::filesystem;

const std::string kButtons = "Canvas/EndPanel/Card/ReplayButtons";
const std::string kList = "Canvas/SavedReplays/Panel/Card";

class RoundReplayTest : public RoundSceneFixture {
protected:
    RoundReplayTest() : RoundSceneFixture(RecordingRounds{}) {}

    std::string text(const std::string& path) { return object(path).getBehaviour<Text>()->text; }
    bool active(const std::string& path) { return object(path).activeInHierarchy(); }
    ReplayViewer& viewer() { return ReplayViewer::of(engine); }
    ReplayLibrary library() { return ReplayLibrary(dir.path()); }

    float stepAfterHome = 0;

    /// A round on foot on the first map, played to its end panel after the home screen's intro
    /// (which leaves the engine's step shrunk to its frozen slow motion).
    void playToEndPanel() {
        engine.loadSceneNow("Home");
        runUntil([] { return false; }, 6);
        stepAfterHome = engine.time().fixedDeltaTime();
        engine.loadSceneNow("Main");
        engine.frame(kFrame);
        engine.frame(kFrame);
        launchAtFullPower();
        ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120)) << "the round never ended";
        ASSERT_TRUE(runUntil([&] { return !object("Canvas/EndPanel").getBehaviour<Animator>()->enabled(); }, 2));
    }

    /// What the end panel shows: every label under it, in order.
    std::vector<std::string> endPanelTexts() {
        std::vector<std::string> out;
        for (Text* t : object("Canvas/EndPanel").getBehavioursInChildren<Text>(true)) out.push_back(t->text);
        return out;
    }

    void leaveViewer() {
        button("ReplayPanel/Panel/Controls/Back").click();
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
};

TEST_F(RoundReplayTest, TheEndPanelReplaysTheRoundAndComesBackAsItWas) {
    playToEndPanel();
    const std::vector<std::string> panelBefore = endPanelTexts();
    const float timeScale = engine.time().timeScale;

    ASSERT_TRUE(button(kButtons + "/Watch").click());
    engine.frame(kFrame);
    ASSERT_TRUE(viewer().isOpen());
    EXPECT_LE(viewer().playhead()->step(), 2u) << "from the start of the round";
    EXPECT_EQ(viewer().playhead()->speed(), 1.0f);
    EXPECT_FALSE(active("Canvas/EndPanel"));
    EXPECT_FALSE(active("Canvas/TopBar")) << "the HUD is put away";
    EXPECT_TRUE(active("ReplayPanel/Panel/Controls/Back"));
    runUntil([] { return false; }, 1);
    EXPECT_GT(viewer().playhead()->step(), 40u);

    leaveViewer();
    EXPECT_FALSE(viewer().isOpen());
    EXPECT_TRUE(active("Canvas/EndPanel"));
    EXPECT_TRUE(active("Canvas/TopBar"));
    EXPECT_FALSE(active("ReplayPanel/Panel/Controls/Back"));
    EXPECT_EQ(endPanelTexts(), panelBefore);
    EXPECT_EQ(engine.time().timeScale, timeScale);
    EXPECT_TRUE(BadLogic::pause);
}

TEST_F(RoundReplayTest, SaveKeepsTheRoundOnceAndTheBestOfTheMapIsKeptByItself) {
    playToEndPanel();
    const int total = ScoreManager::Instance->totalScore();

    // The best of the map was kept as the round ended, before anything was pressed.
    const ReplayRecord best = loadReplay(library().bestOf(0));
    EXPECT_EQ(best.header.score, total);
    EXPECT_EQ(best.header.stepSeconds, 0.02f) << "a step of the round at 1x, not the home intro's " << stepAfterHome;
    EXPECT_EQ(best.keyframeSteps, 50u);
    EXPECT_GT(best.header.steps, 50u);

    ASSERT_TRUE(button(kButtons + "/Save").click());
    ASSERT_TRUE(button(kButtons + "/Save").click());
    std::vector<fs::path> saved;
    for (const SavedReplay& r : library().list())
        if (!r.best) saved.push_back(r.path);
    ASSERT_EQ(saved.size(), 1u) << "a second press keeps no second copy";
    EXPECT_EQ(text(kButtons + "/Save/Label"), "已保存");
    EXPECT_EQ(text(kButtons + "/Saved"), "已保存到");
    EXPECT_EQ(text(kButtons + "/Path"), "replays/" + saved[0].filename().string());
    const ReplayRecord record = loadReplay(saved[0]);
    EXPECT_EQ(record.header.map, 0);
    EXPECT_EQ(record.header.vehicle, "");
    EXPECT_EQ(record.header.score, total);
    EXPECT_EQ(record.header.steps, best.header.steps);
    // It keeps the round's own line, for a replay played back headless to say what the round counted.
    EXPECT_EQ(record.roundEnd.rfind("{\"event\":\"round_end\",\"damage\":", 0), 0u) << record.roundEnd;
    EXPECT_NE(record.roundEnd.find("\"total\":" + std::to_string(total) + ","), std::string::npos) << record.roundEnd;
    EXPECT_EQ(saved[0].filename().string().rfind("map0-onfoot-" + std::to_string(total) + "-", 0), 0u);

    // The next round starts a new record: 保存 is offered again once it ends.
    button("Canvas/EndPanel/Card/Retry").click();
    runUntil([] { return false; }, 1);
    EXPECT_EQ(text(kButtons + "/Save/Label"), "已保存") << "not until the round has ended";
    launchAtFullPower();
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120));
    engine.frame(kFrame);
    EXPECT_EQ(text(kButtons + "/Save/Label"), "保存");
    EXPECT_EQ(loadReplay(library().bestOf(0)).header.score, std::max(total, ScoreManager::Instance->totalScore()));
}

TEST_F(RoundReplayTest, TheCrashReportReplaysItsBestMomentSlowlyAndGoesBackToTheReport) {
    playToEndPanel();
    button("Canvas/EndPanel/Card/ReportTab").click();
    ASSERT_TRUE(active("Canvas/EndPanel/Report/Page/Replay")) << "the replay button shows when a player is there";

    button("Canvas/EndPanel/Report/Page/Replay").click();
    engine.frame(kFrame);
    ASSERT_TRUE(viewer().isOpen());
    EXPECT_LT(viewer().playhead()->speed(), 1.0f);
    EXPECT_GT(viewer().playhead()->step(), 0u) << "from just before the moment, not the start";

    leaveViewer();
    EXPECT_TRUE(active("Canvas/EndPanel/Report/Page")) << "back on the report";
}

TEST_F(RoundReplayTest, TheHomeListWatchesAndDeletesAndNamesADamagedFile) {
    playToEndPanel();
    button(kButtons + "/Save").click();
    const fs::path saved = library().list()[0].path;
    std::ofstream(library().folder() / "broken.ccreplay", std::ios::binary) << "CCREPLAY?";
    fs::last_write_time(library().folder() / "broken.ccreplay",
                        fs::last_write_time(saved) - std::chrono::hours(1000000));

    engine.loadSceneNow("Home");
    engine.frame(kFrame);
    button("Canvas/ReplaysButton").click();
    engine.frame(kFrame);
    ASSERT_TRUE(active(kList));
    // Newest first: the best and the saved round (made the same second), then the damaged file.
    const SavedReplaysPanel& list = *object("Canvas/SavedReplays").getBehaviour<SavedReplaysPanel>();
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(text(kList + "/Row2/Tag"), "已损坏");
    EXPECT_NE(text(kList + "/Row2/Detail").find("broken.ccreplay: "), std::string::npos);
    EXPECT_FALSE(active(kList + "/Row2/Watch")) << "a damaged file can only be deleted";
    EXPECT_EQ(text(kList + "/Row0/Map"), "后院");
    EXPECT_EQ(text(kList + "/Row0/Vehicle"), "步行");
    EXPECT_EQ(text(kList + "/Row0/Score"), std::to_string(list.entries()[0].header->score) + " 分");

    // Watching loads the round scene with the replay shown, and leaving comes back to the list.
    button(kList + "/Row0/Watch").click();
    ASSERT_TRUE(runUntil([&] { return viewer().isOpen(); }, 5));
    EXPECT_FALSE(active("Canvas/TopBar"));
    button("ReplayPanel/Panel/Controls/Back").click();
    ASSERT_TRUE(runUntil([&] { return engine.findPath(kList) && active(kList); }, 5));

    // Delete asks once, then removes the file.
    const size_t before = library().list().size();
    button(kList + "/Row2/Delete").click();
    EXPECT_EQ(text(kList + "/Row2/Delete/Label"), "确认删除");
    EXPECT_EQ(library().list().size(), before);
    button(kList + "/Row2/Delete").click();
    EXPECT_EQ(library().list().size(), before - 1);
    EXPECT_FALSE(fs::exists(library().folder() / "broken.ccreplay"));
    EXPECT_FALSE(active(kList + "/Row2"));
}

}  // namespace
}  // namespace cc::test
