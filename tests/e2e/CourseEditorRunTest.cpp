// The course editor end to end: a course built piece by piece through the editor's handlers is
// saved with its proof round and plays from its file; undoing it all and redoing it all saves the
// same file; a course missing what a round needs is refused by name and nothing is written; and a
// shipped course opened read-only and saved as a copy is proved with exactly its map's round.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "BinaryRun.h"
#include "app/CourseProver.h"
#include "game/courses/CourseDraft.h"
#include "game/courses/CoursePieceMaker.h"
#include "game/courses/CourseSaver.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

CourseProof prove(const std::string& file) { return proveCourseFile(CRASHCOURSE_BINARY, file); }

std::string textOf(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string roundEnd(const std::string& round) {
    ScratchDir data;
    BinaryOutput run = runBinary("--headless --launch 1 --seed 1 --data-dir '" + data.path().string() + "' " + round);
    for (const std::string& line : run.lines)
        if (line.rfind(R"({"event":"round_end")", 0) == 0) return line;
    return "no round_end";
}

// A yard: a floor between two walls, the launch deck, a ramp with crates and TNT past it, a
// resting area over it all and the finish, each placed and shaped as a player would.
void buildYard(CourseDraft& d) {
    d.setName("My Yard");
    d.setBackdrop("farm");
    d.place("block", 60, -10);
    d.resize(180, 10);
    d.place("wall", -30.5, -10);
    d.resize(1, 60);
    d.place("wall", 150.5, -10);
    d.resize(1, 60);
    d.place("launch_platform", -2, 1.5);
    d.nudge(0, 0);
    d.place("ramp", 8, 0);
    d.rotate(CourseDraft::kTurnStep);
    d.rotate(-CourseDraft::kTurnStep);
    for (double x : {24.0, 25.0, 24.5}) d.place("crate", x, x == 24.5 ? 1.5 : 0.5);
    d.setSnap(false);
    d.place("tnt", 30.0, 0.5);
    d.place("tnt", 31.05, 0.5);
    d.nudge(1, 0);
    d.setSnap(true);
    d.place("crate", 40, 0.5);
    d.remove();
    d.place("rest_area", 60, 1.3);
    d.resize(110, 2.6);
    d.place("finish", 70, 0);
}

TEST(CourseEditorRun, ABuiltCourseIsSavedWithItsProofAndPlaysFromItsFile) {
    ScratchDir data;
    CourseDraft draft;
    buildYard(draft);
    CourseSaver::Result saved = CourseSaver::save(draft.course(), data.path(), prove);
    ASSERT_TRUE(saved.saved) << saved.reason;
    EXPECT_EQ(saved.path, (data.path() / "courses" / "My_Yard.course.json").string());
    EXPECT_EQ(saved.proof.end, "round_end");
    std::string round = roundEnd("--course '" + saved.path + "'");
    EXPECT_THAT(round, ::testing::HasSubstr("\"state\":\"" + saved.proof.state + "\""));
    EXPECT_EQ(CourseFile::load(saved.path).proof, saved.proof);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "courses" / ".My_Yard.course.json.proving"));

    std::string first = textOf(saved.path);
    while (draft.canUndo()) draft.undo();
    EXPECT_TRUE(draft.course().pieces.empty());
    while (draft.canRedo()) draft.redo();
    ASSERT_TRUE(CourseSaver::save(draft.course(), data.path(), prove).saved);
    EXPECT_EQ(textOf(saved.path), first);
}

TEST(CourseEditorRun, ACourseWithoutWhatARoundNeedsIsRefusedByNameAndNothingIsWritten) {
    ScratchDir data;
    CourseDraft draft;
    draft.place("launch_platform", -2, 1.5);
    EXPECT_THAT(CourseSaver::save(draft.course(), data.path(), prove).reason, ::testing::HasSubstr("no finish"));
    draft.place("finish", 60, 0);
    draft.select(0);
    draft.remove();
    EXPECT_THAT(CourseSaver::save(draft.course(), data.path(), prove).reason,
                ::testing::HasSubstr("no launch platform"));
    draft.undo();
    CourseFile crowded = draft.course();
    for (int i = 0; i < 2000; ++i)
        crowded.pieces.push_back(CoursePieceMaker::make("crate", "Crate" + std::to_string(i), i * 0.5, 0.5));
    EXPECT_THAT(CourseSaver::save(crowded, data.path(), prove).reason, ::testing::HasSubstr("more than 2000 pieces"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "courses"));
}

class ShippedCourseCopy : public ::testing::TestWithParam<int> {};

TEST_P(ShippedCourseCopy, IsProvedWithExactlyItsMapsRound) {
    ScratchDir data;
    std::string shipped =
        std::string(CRASHCOURSE_CONTENT_DIR) + "/courses/map" + std::to_string(GetParam()) + ".course.json";
    CourseDraft draft(CourseFile::load(shipped), true);
    EXPECT_TRUE(draft.readOnly());
    CourseSaver::Result copy = CourseSaver::save(draft.course(), data.path(), prove);
    ASSERT_TRUE(copy.saved) << copy.reason;
    EXPECT_THAT(roundEnd("--map " + std::to_string(GetParam())),
                ::testing::HasSubstr("\"state\":\"" + copy.proof.state + "\""));
}

INSTANTIATE_TEST_SUITE_P(EveryMap, ShippedCourseCopy, ::testing::Range(0, 16));

}  // namespace
}  // namespace cc::test
