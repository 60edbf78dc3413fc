// The desktop achievements service: the catalog, progress that never goes back, one notice per
// achievement, and a table that survives restarts and damage.
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Log.h"
#include "support/FaultInjectingFileOps.h"
#include "support/SettingsTestSupport.h"
#include "engine/services/achievements/DesktopAchievementService.h"

namespace cc::test {
namespace {

// The second entry has an empty title on purpose: the catalog accepts that, and its id alone
// identifies it.
AchievementCatalog twoAchievements() { return AchievementCatalog({{"first", "第一"}, {"second", ""}}); }

TEST(AchievementCatalogTest, BrokenCatalogsAreNamedWithTheirProblem) {
    struct Case { const char* text; const char* problem; };
    // Each text has one fault, paired with the place and problem to be named. "[]" is valid JSON
    // but holds no achievements list, so it is reported at /achievements and not as a syntax
    // error.
    const Case cases[] = {
        {"{", "/: expected valid JSON, got a syntax error"},
        {"[]", "/achievements: expected an array"},
        {R"({"achievements": [{"title": "x"}]})", "/achievements/0/id: expected a non-empty text"},
        {R"({"achievements": [{"id": ""}]})", "/achievements/0/id: expected a non-empty text"},
        {R"({"achievements": [{"id": "a"}, {"id": "a"}]})", "/achievements/1/id: \"a\" appears twice"},
        {R"({"achievements": [{"id": "a", "tilte": "x"}]})", "/achievements/0/tilte: unknown field"},
        {R"({"achievements": [{"id": "a", "title": 3}]})", "/achievements/0/title: expected a text"},
    };
    for (const Case& c : cases) {
        try {
            // The second argument only names the source in messages; the text itself comes from
            // the case. ADD_FAILURE is used below because, unlike FAIL, it lets the remaining
            // cases run.
            AchievementCatalog::parse(c.text, "cat.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const AchievementCatalogError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("cat.json: ") + c.problem), std::string::npos)
                << e.what();
        }
    }
}

TEST(AchievementCatalogTest, NumbersCountFromOne) {
    AchievementCatalog catalog = twoAchievements();
    // Numbers run from 1 to the size, so with two entries both 0 and 3 lie outside and must throw.
    EXPECT_EQ(catalog.identifier(1), "first");
    EXPECT_EQ(catalog.identifier(2), "second");
    EXPECT_THROW(catalog.identifier(0), std::out_of_range);
    EXPECT_THROW(catalog.identifier(3), std::out_of_range);
}

TEST(AchievementCatalogTest, TheGamesCatalogConfiguresNineteen) {
    // Loads the game's real content and not a sample, so adding or removing an achievement there
    // means changing the count here as well.
    AchievementCatalog catalog =
        AchievementCatalog::load(AchievementCatalog::defaultPath(CRASHCOURSE_CONTENT_DIR));
    EXPECT_EQ(catalog.size(), 19u);
    // The class allows an empty title, as twoAchievements() shows; the game's own entries must all
    // have one.
    for (const auto& e : catalog.entries()) EXPECT_FALSE(e.title.empty()) << e.id;
}

class DesktopAchievementsTest : public ::testing::Test {
protected:
    // Every call builds a new service on the same folder, which is how the tests imitate a
    // restart. The notice sink captures the fixture and not the service, so it stays valid when
    // the service is returned, and ids from several services gather in one list.
    DesktopAchievementService open(FileOps& files = posixFileOps()) {
        DesktopAchievementService s(twoAchievements(), dir.path(), files, warnings.sink());
        s.setNoticeSink([this](const AchievementEntry& e) { notices.push_back(e.id); });
        return s;
    }
    /// Reports and returns the answer the completion callback gave (nullopt if it was not called).
    static std::optional<bool> report(AchievementService& s, const std::string& id, double percent) {
        // The callback writes to this local by reference, so it has to be called before
        // reportProgress returns. If it is not, the value stays nullopt, which equals neither true
        // nor false, and the comparison fails.
        std::optional<bool> answer;
        s.reportProgress(id, percent, [&](bool ok) { answer = ok; });
        return answer;
    }

    ScratchDir dir;
    Warnings warnings;
    std::vector<std::string> notices;
};

TEST_F(DesktopAchievementsTest, ProgressOnlyGrowsAndTheNoticeComesOnceAtCompletion) {
    auto s = open();
    // noticesSoFar is the running total since the test began, not the number of notices the step
    // itself adds.
    struct Step { double percent; double kept; bool completed; size_t noticesSoFar; };
    // 40 then 20 keeps 40, 250 is held at 100, and a 0 after completion changes neither the
    // progress nor the completed flag.
    const Step steps[] = {
        {40, 40, false, 0},
        {20, 40, false, 0},    // never back
        {100, 100, true, 1},
        {100, 100, true, 1},   // reported again at a later round end: no second notice
        {250, 100, true, 1},
        {0, 100, true, 1},
    };
    for (const Step& st : steps) {
        EXPECT_EQ(report(s, "first", st.percent), true);
        auto r = s.record("first");
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(r->progress, st.kept) << st.percent;
        EXPECT_EQ(r->completed, st.completed) << st.percent;
        EXPECT_EQ(notices.size(), st.noticesSoFar) << st.percent;
    }
}

// A report of an unknown id is the game's own fault, not a problem with the player's files: it is
// logged, and the warning sink (what the player is told) stays quiet.
TEST_F(DesktopAchievementsTest, UnknownIdsAreRefusedWithAWarningInTheLog) {
    auto s = open();
    LogCapture log;
    EXPECT_EQ(report(s, "third", 100), false);
    EXPECT_FALSE(s.record("third"));
    EXPECT_TRUE(log.contains("\"third\""));
    EXPECT_EQ(warnings.all(), "");
    EXPECT_TRUE(notices.empty());
}

TEST_F(DesktopAchievementsTest, TheTableSurvivesARestart) {
    {
        // The inner scope ends the first service before the second is opened, so whatever the
        // second one knows has been read from the folder.
        auto s = open();
        report(s, "first", 100);
        report(s, "second", 30);
    }
    auto again = open();
    EXPECT_EQ(again.record("first")->completed, true);
    EXPECT_DOUBLE_EQ(again.record("second")->progress, 30);
    report(again, "first", 100);
    // The list covers both services: the one id in it came from the first, and reporting 100 again
    // after the restart added none.
    EXPECT_EQ(notices.size(), 1u) << "completed in an earlier run: no new notice";
    EXPECT_TRUE(warnings.lines.empty()) << warnings.all();
}

TEST_F(DesktopAchievementsTest, WithoutAFolderItKeepsTheTableInMemory) {
    // Built directly, since open() always passes the folder. With nullopt notices still arrive,
    // and the empty folder at the end shows that nothing was written there.
    DesktopAchievementService s(twoAchievements(), std::nullopt, posixFileOps(), warnings.sink());
    std::vector<std::string> seen;
    s.setNoticeSink([&](const AchievementEntry& e) { seen.push_back(e.title); });
    EXPECT_EQ(report(s, "first", 100), true);
    EXPECT_EQ(seen, std::vector<std::string>{"第一"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(DesktopAchievementsTest, ADamagedTableIsKeptAsideNotOverwritten) {
    // Three kinds of damage: text that is no JSON, a version the service does not accept, and a
    // right outline with a wrong value inside.
    const char* damaged[] = {"not json", R"({"version": 7, "achievements": {}})",
                             R"({"version": 1, "achievements": {"first": {"progress": "x", "completed": true}}})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The folder is emptied for each text, so no copy from the round before is left and the
        // name damaged-1 is expected every time.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        writeText(dir / "achievements.json", text);
        warnings.lines.clear();
        auto s = open();
        // In the last text "first" is marked completed, but its progress is unreadable, so the
        // entry must not be taken over in part.
        EXPECT_FALSE(s.record("first"));
        // Compared before any report is made: the copy has to exist as soon as the service opens,
        // ahead of the first save that could replace the file.
        EXPECT_EQ(readText(dir / "achievements.json.damaged-1"), text);
        EXPECT_NE(warnings.all().find("damaged"), std::string::npos);
        // This report makes the service write a new table. The copy is compared once more because
        // that save must leave it untouched.
        report(s, "second", 10);
        EXPECT_EQ(readText(dir / "achievements.json.damaged-1"), text);
        EXPECT_TRUE(std::filesystem::exists(dir / "achievements.json")) << "a fresh table was written";
    }
}

TEST_F(DesktopAchievementsTest, AFailedSaveIsWarnedAndTheReportStillCounts) {
    // Declared before the service, so it is destroyed after the service that was given a reference
    // to it.
    FaultInjectingFileOps files(posixFileOps());
    auto s = open(files);
    // Set only after opening, so that the fault meets the save made by the report and not some
    // file work during the start.
    files.failNext(FileOp::write);
    // The answer is true although nothing reached the disk: the table in memory counts for the
    // rest of the run, and the notice is still given.
    EXPECT_EQ(report(s, "first", 100), true);
    EXPECT_TRUE(s.record("first")->completed);
    EXPECT_NE(warnings.all().find("could not save"), std::string::npos);
    EXPECT_EQ(notices.size(), 1u);
}

}  // namespace
}  // namespace cc::test
