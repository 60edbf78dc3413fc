// --course through the real binary: each shipped course file plays exactly the round --map plays
// on its map, and a course file that fails its check is refused before anything is played.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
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

class ShippedCourseRun : public ::testing::TestWithParam<int> {};

TEST_P(ShippedCourseRun, PlaysExactlyWhatItsMapPlays) {
    std::string file = std::string(CRASHCOURSE_CONTENT_DIR) + "/courses/map" + std::to_string(GetParam()) + ".course.json";
    std::string fromCourse = roundEnd("--course '" + file + "'");
    EXPECT_THAT(fromCourse, ::testing::HasSubstr("\"state\":"));
    EXPECT_EQ(fromCourse, roundEnd("--map " + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(EveryMap, ShippedCourseRun, ::testing::Range(0, 16));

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
