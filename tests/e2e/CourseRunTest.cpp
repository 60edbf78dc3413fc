// --course through the real binary: each shipped course file, built from its pieces, plays exactly
// the round --map plays on its map; a copy under another name and author plays the same, a course
// laid out otherwise plays a round of its own, and a file that fails its check plays nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

std::string roundEnd(const std::string& round) {
    ScratchDir data;
    BinaryOutput run = runBinary("--headless --launch 1 --seed 1 --data-dir '" + data.path().string() + "' " + round +
                                 " 2>&1");
    EXPECT_EQ(run.status, 0) << round << ::testing::PrintToString(run.lines);
    for (const std::string& line : run.lines)
        if (line.rfind(R"({"event":"round_end")", 0) == 0) return line;
    return "no round_end";
}

std::string shippedCourse(int map) {
    return std::string(CRASHCOURSE_CONTENT_DIR) + "/courses/map" + std::to_string(map) + ".course.json";
}

// The shipped course of `map` with `from` replaced by `to` once, written into `dir`.
std::string editedCourse(const ScratchDir& dir, int map, const std::string& from, const std::string& to) {
    std::ifstream in(shippedCourse(map));
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::string path = (dir.path() / "edited.course.json").string();
    std::ofstream(path) << text;
    return path;
}

class ShippedCourseRun : public ::testing::TestWithParam<int> {};

TEST_P(ShippedCourseRun, PlaysExactlyWhatItsMapPlays) {
    std::string fromCourse = roundEnd("--course '" + shippedCourse(GetParam()) + "'");
    EXPECT_THAT(fromCourse, ::testing::HasSubstr("\"state\":"));
    EXPECT_EQ(fromCourse, roundEnd("--map " + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(EveryMap, ShippedCourseRun, ::testing::Range(0, 16));

TEST(CourseRun, ACopyUnderAnotherNameAndAuthorPlaysItsMap) {
    ScratchDir dir;
    std::string copy = editedCourse(dir, 3, R"("author": "Crashcourse")", R"("author": "Lin")");
    EXPECT_EQ(roundEnd("--course '" + copy + "'"), roundEnd("--map 3"));
}

TEST(CourseRun, ACourseLaidOutOtherwisePlaysARoundOfItsOwn) {
    ScratchDir dir;
    std::string moved = editedCourse(dir, 3, R"("name": "Kicker0",
      "x": 12.0)",
                                     R"("name": "Kicker0",
      "x": 9.0)");
    std::string round = roundEnd("--course '" + moved + "'");
    EXPECT_THAT(round, ::testing::HasSubstr("\"state\":"));
    EXPECT_NE(round, roundEnd("--map 3"));
}

TEST(CourseRun, ABadCourseFileIsRefusedWithItsReasonAndNothingIsPlayed) {
    ScratchDir dir;
    std::string path = editedCourse(dir, 3, R"("kind": "finish")", R"("kind": "scenery")");
    BinaryOutput run = runBinary("--headless --launch 1 --course '" + path + "' 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(::testing::PrintToString(run.lines), ::testing::HasSubstr("course file: no finish"));
    EXPECT_THAT(::testing::PrintToString(run.lines), ::testing::Not(::testing::HasSubstr("round_end")));
}

}  // namespace
}  // namespace cc::test
