// The course loader reads every shipped course and refuses a bad file with the piece and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "game/courses/CourseFile.h"
#include "support/SettingsTestSupport.h"

namespace {

const std::string kLaunch = R"({"kind":"launch_platform","name":"Deck","x":-2,"y":1.5,"rotation":0})";
const std::string kFinish = R"({"kind":"finish","name":"FinishFlag0","x":90,"y":0,"rotation":0})";

std::string course(const std::string& pieces, const std::string& format = "1") {
    return R"({"format":)" + format + R"(,"name":"Yard","map":0,"backdrop":"meadow","pieces":[)" + pieces + "]}";
}

std::string refusal(const std::string& text) {
    try {
        CourseFile::parse(text);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "accepted";
}

std::string manyPieces(std::size_t count) {
    std::string pieces = kLaunch + "," + kFinish;
    for (std::size_t i = 0; i < count; ++i) pieces += ",{}";
    return pieces;
}

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(CourseFile, EveryShippedCourseLoadsWithItsMapLaunchAndFinish) {
    for (int map = 0; map < 16; ++map) {
        std::string path = std::string(CRASHCOURSE_CONTENT_DIR) + "/courses/map" + std::to_string(map) + ".course.json";
        CourseFile c = CourseFile::load(path);
        EXPECT_EQ(c.map, map) << path;
        EXPECT_EQ(c.author, "Crashcourse") << path;
        EXPECT_FALSE(c.backdrop.empty()) << path;
    }
}

TEST(CourseFile, AWellFormedCourseKeepsItsPiecesInOrder) {
    CourseFile c = CourseFile::parse(course(kLaunch + "," + kFinish));
    ASSERT_EQ(c.pieces.size(), 2u);
    EXPECT_EQ(c.pieces[0].kind, "launch_platform");
    EXPECT_DOUBLE_EQ(c.pieces[1].x, 90);
    EXPECT_TRUE(c.author.empty());
}

struct BadCourse {
    const char* what;
    std::string text;
    const char* reason;
};

TEST(CourseFile, BadFilesAreRefusedWithThePieceAndTheReason) {
    const BadCourse cases[] = {
        {"unknown kind", course(kLaunch + "," + kFinish + R"(,{"kind":"spring","name":"S","x":0,"y":0,"rotation":0})"),
         "piece 2 (S): unknown kind \"spring\""},
        {"NaN spelled out", course(kLaunch + "," + R"({"kind":"finish","name":"F","x":NaN,"y":0,"rotation":0})"),
         "not JSON"},
        {"a number past a double", course(kLaunch + "," + R"({"kind":"finish","name":"F","x":1e400,"y":0,"rotation":0})"),
         "number overflow parsing '1e400'"},
        {"a huge number", course(kLaunch + "," + R"({"kind":"finish","name":"F","x":1e300,"y":0,"rotation":0})"),
         "piece 1 (F): \"x\" is outside the world's limits"},
        {"outside the world", course(kLaunch + "," + R"({"kind":"finish","name":"F","x":0,"y":-2500,"rotation":0})"),
         "piece 1 (F): \"y\" is outside the world's limits"},
        {"a number as text", course(kLaunch + "," + R"({"kind":"finish","name":"F","x":"3","y":0,"rotation":0})"),
         "piece 1 (F): \"x\" is not a number"},
        {"a missing number", course(kLaunch + "," + R"({"kind":"finish","name":"F","x":0,"y":0})"),
         "piece 1 (F): no \"rotation\""},
        {"no finish", course(kLaunch), "no finish"},
        {"no launch platform", course(kFinish), "no launch platform"},
        {"a million pieces", course(manyPieces(1000000)), "more than 2000 pieces"},
        {"deep nesting", course(kLaunch + "," + kFinish + "," + nested(100000)), "nested deeper than 4 levels"},
        {"a future format", course(kLaunch + "," + kFinish, "2"), "format 2 is newer than this game reads (1)"},
        {"an unknown field", R"({"format":1,"name":"Y","map":0,"backdrop":"meadow","pieces":[],"gravity":3})",
         "unknown field \"gravity\""},
        {"not an object", "[]", "not an object"},
        {"too long", std::string(CourseFile::kMaxBytes + 1, ' '), "longer than 4194304 bytes"},
    };
    for (const BadCourse& c : cases) EXPECT_THAT(refusal(c.text), ::testing::HasSubstr(c.reason)) << c.what;
}

TEST(CourseFile, AFileOverTheLimitIsRefusedBeforeItIsReadWithItsSize) {
    cc::test::ScratchDir dir;
    std::string path = (dir.path() / "big.course.json").string();
    std::ofstream(path) << std::string(CourseFile::kMaxBytes + 10, ' ');
    try {
        CourseFile::load(path);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("4194314 bytes, longer than 4194304"));
    }
}

}  // namespace
