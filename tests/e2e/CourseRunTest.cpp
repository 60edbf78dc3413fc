// --course through the real binary: each shipped course file plays exactly the round --map plays
// on its map, a copy of one under another name and author plays the same, and a course file that
// fails its check or is laid out unlike its map is refused before anything is played.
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

TEST(CourseRun, ACourseLaidOutUnlikeItsMapIsRefusedNotPlayedAsTheMap) {
    ScratchDir dir;
    std::string moved = editedCourse(dir, 3, R"("name": "Mesa0", "x": 70)", R"("name": "Mesa0", "x": 71)");
    BinaryOutput run = runBinary("--headless --launch 1 --course '" + moved + "' 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(::testing::PrintToString(run.lines), ::testing::HasSubstr("its pieces or backdrop differ from map 3's"));
}

TEST(CourseRun, ABadCourseFileIsRefusedWithItsReasonAndNothingIsPlayed) {
    ScratchDir dir;
    std::string path = (dir.path() / "nofinish.course.json").string();
    std::ofstream(path) << R"({"format":1,"name":"Yard","map":0,"backdrop":"meadow","pieces":[)"
                           R"({"kind":"launch_platform","name":"Deck","x":0,"y":1.5,"rotation":0}]})";
    BinaryOutput run = runBinary("--headless --launch 1 --course '" + path + "' 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(::testing::PrintToString(run.lines), ::testing::HasSubstr("course file: no finish"));
    EXPECT_THAT(::testing::PrintToString(run.lines), ::testing::Not(::testing::HasSubstr("round_end")));
}

}  // namespace
}  // namespace cc::test
