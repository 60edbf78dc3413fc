// The course loader reads every shipped course and refuses a bad file with the piece and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "game/courses/CourseFile.h"
#include "support/SettingsTestSupport.h"

namespace {

// The cases below edit these texts by searching for exact pieces of them, so their spelling,
// spacing and field order matter as much as their values.
const std::string kLaunch =
    R"({"kind":"launch_platform","name":"Deck","x":-2,"y":1.5,"rotation":0,"picture":"course_deck","order":2,)"
    R"("shape":{"box":[5.5,1.5],"offset":[0,-0.75]},"friction":0.6,"rest":{"box":[5.5,1.6],"offset":[0,0.8]}})";
const std::string kFinish =
    R"({"kind":"finish","name":"FinishFlag0","x":90,"y":0,"rotation":0,"picture":"f","order":0})";
const std::string kCrate = R"({"kind":"loose","name":"Crate0","x":20,"y":0.5,"rotation":0,"picture":"c","order":10,)"
                           R"("shape":{"box":[1,1],"offset":[0,0]},"friction":0.7,"mass":6,"angularDrag":0.4})";

// The format is passed as text because it is pasted straight into the JSON.
std::string course(const std::string& pieces, const std::string& format = "2") {
    return R"({"format":)" + format +
           R"(,"name":"Yard","map":0,"backdrop":"meadow","view":{"x":4,"y":2,"size":20},)"
           R"("pieces":[)" +
           pieces + "]}";
}

// A course with the launch platform, the finish and `piece`.
std::string with(const std::string& piece) { return course(kLaunch + "," + kFinish + "," + piece); }

// Changes the first occurrence only. `from` has to be present: otherwise find gives npos and
// replace throws std::out_of_range, so a stale case fails loudly instead of testing an unchanged
// course.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The crate with `from` replaced by `to`.
std::string crate(const std::string& from, const std::string& to) { return with(replaced(kCrate, from, to)); }

// Turns a refusal into its message. Only std::invalid_argument counts as one; any other exception
// escapes and fails the test. "accepted" contains none of the expected reasons, so a bad course
// that loads is noticed.
std::string refusal(const std::string& text) {
    try {
        CourseFile::parse(text);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "accepted";
}

// Adds `count` empty objects after the two required pieces. Each would be refused on its own for
// lacking fields, so the message about the limit shows that the number is checked before the
// pieces are read.
std::string manyPieces(std::size_t count) {
    std::string pieces = kLaunch + "," + kFinish;
    for (std::size_t i = 0; i < count; ++i) pieces += ",{}";
    return pieces;
}

// nested(2) gives "[[]]": valid JSON whose only fault is its depth.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(CourseFile, EveryShippedCourseLoadsWithItsMapLaunchAndFinish) {
    for (int map = 0; map < 16; ++map) {
        std::string path = std::string(CRASHCOURSE_CONTENT_DIR) + "/courses/map" + std::to_string(map) + ".course.json";
        CourseFile c = CourseFile::load(path);
        // Ties the number in the file's name to the map number inside it, so a course saved under
        // the wrong name is caught.
        EXPECT_EQ(c.map, map) << path;
        EXPECT_EQ(c.author, "Crashcourse") << path;
        EXPECT_FALSE(c.backdrop.empty()) << path;
    }
}

TEST(CourseFile, AWellFormedCourseKeepsItsPiecesInOrderWithTheirKindsNumbers) {
    CourseFile c = CourseFile::parse(with(kCrate));
    ASSERT_EQ(c.pieces.size(), 3u);
    EXPECT_EQ(c.pieces[0].kind, "launch_platform");
    ASSERT_TRUE(c.pieces[0].rest.has_value());
    EXPECT_DOUBLE_EQ(c.pieces[0].rest->height, 1.6);
    EXPECT_DOUBLE_EQ(c.pieces[1].x, 90);
    const CoursePiece& crate = c.pieces[2];
    // Stops the test here if a field is missing, because the lines below dereference these
    // optionals.
    ASSERT_TRUE(crate.shape && crate.mass && crate.angularDrag);
    EXPECT_EQ(crate.shape->type, CourseShape::Type::Box);
    EXPECT_DOUBLE_EQ(*crate.mass, 6);
    // A field the file leaves out stays empty and is not filled with a default.
    EXPECT_FALSE(crate.rest.has_value());
    EXPECT_DOUBLE_EQ(c.view.size, 20);
    EXPECT_TRUE(c.author.empty());
}

// `text` is a std::string because most cases are put together at run time. `reason` need only be a
// part of the message.
struct BadCourse {
    const char* what;
    std::string text;
    const char* reason;
};

TEST(CourseFile, BadFilesAreRefusedWithThePieceAndTheReason) {
    // Pieces are counted from 0: the platform is 0, the finish 1 and the piece under test 2. Most
    // cases break one thing in an otherwise good course, so no other fault can be reported first.
    // When a field is removed its comma goes with it, which keeps the text valid JSON. 1e400 does
    // not fit a double and fails in the parser, while 1e300 does fit and has to be caught by the
    // range check.
    const BadCourse cases[] = {
        {"unknown kind", with(R"({"kind":"spring","name":"S","x":0,"y":0,"rotation":0})"),
         "piece 2 (S): unknown kind \"spring\""},
        {"NaN spelled out", crate("\"x\":20", "\"x\":NaN"), "not JSON"},
        {"a number past a double", crate("\"x\":20", "\"x\":1e400"), "number overflow parsing '1e400'"},
        {"a huge number", crate("\"x\":20", "\"x\":1e300"), "piece 2 (Crate0): \"x\" is 1e+300, outside -2000 to 2000"},
        {"outside the world", crate("\"y\":0.5", "\"y\":-2500"), "piece 2 (Crate0): \"y\" is -2500, outside"},
        {"a number as text", crate("\"x\":20", "\"x\":\"3\""), "piece 2 (Crate0): \"x\" is not a number"},
        {"a missing number", crate(",\"rotation\":0", ""), "piece 2 (Crate0): no \"rotation\""},
        {"no mass on a loose piece", crate(",\"mass\":6", ""), "piece 2 (Crate0): no \"mass\""},
        {"a mass out of range", crate("\"mass\":6", "\"mass\":0"), "\"mass\" is 0, outside 0.01 to 1000"},
        {"a field of another kind", crate("\"mass\":6", "\"mass\":6,\"spawns\":[]"),
         "unknown field \"spawns\" for a loose"},
        {"a flat box", crate("[1,1]", "[1,0]"), "a box is at least 0.001 m wide and high"},
        {"a picture stretched to nothing", crate("\"order\":10", "\"order\":10,\"stretch\":[1,0]"),
         "\"stretch\" is at least 0.001 either way"},
        {"a proof without its state",
         replaced(with(kCrate), "\"map\"", "\"proof\":{\"end\":\"round_end\",\"total\":3},\"map\""),
         "\"proof\": no \"state\""},
        {"a huge box", crate("[1,1]", "[1,900]"), "a point reaches further than 500 m"},
        {"a concave slope",
         with(R"({"kind":"slope","name":"R","x":0,"y":0,"rotation":0,"picture":"r","order":1,)"
              R"("shape":{"points":[[0,0],[4,0],[2,0.5],[2,3]]},"friction":0.6})"),
         "piece 2 (R): \"shape\": the outline is not convex"},
        {"a bumper of the wrong shape",
         with(R"({"kind":"bumper","name":"B","x":0,"y":3,"rotation":0,"picture":"b",)"
              R"("order":3,"shape":{"box":[1,1],"offset":[0,0]},"friction":0.2})"),
         "piece 2 (B): a bumper cannot have that shape"},
        {"an arrow launcher aimed at nothing",
         with(R"({"kind":"arrow_launcher","name":"T","x":0,"y":0,"rotation":0,"target":"Nowhere",)"
              R"("tower":{"name":"tower","x":0,"y":0,"picture":"t","order":1}})"),
         "piece 2 (T): its target \"Nowhere\" is no piece of the course"},
        {"two pieces of one name", course(kLaunch + "," + kFinish + "," + kFinish),
         "piece 2 (FinishFlag0): another piece"},
        {"a name that is a path", crate("Crate0", "../Crate"), "\"name\" is not a name"},
        {"an unknown backdrop", replaced(with(kCrate), "meadow", "mars"), "unknown backdrop \"mars\""},
        {"no finish", course(kLaunch), "no finish"},
        {"no launch platform", course(kFinish), "no launch platform"},
        {"a million pieces", course(manyPieces(1000000)), "more than 2000 pieces"},
        {"deep nesting", course(kLaunch + "," + kFinish + "," + nested(100000)), "nested deeper than 6 levels"},
        {"a future format", course(kLaunch + "," + kFinish, "3"), "format 3 is newer than this game reads (2)"},
        {"the first format", course(kLaunch + "," + kFinish, "1"), "format 1 holds only where pieces are"},
        {"an unknown field", replaced(with(kCrate), "\"map\"", "\"gravity\":3,\"map\""), "unknown field \"gravity\""},
        {"not an object", "[]", "not an object"},
        {"too long", std::string(CourseFile::kMaxBytes + 1, ' '), "longer than 4194304 bytes"},
    };
    // EXPECT carries on after a mismatch, so one run reports every case that fails, each under its
    // own label.
    for (const BadCourse& c : cases) EXPECT_THAT(refusal(c.text), ::testing::HasSubstr(c.reason)) << c.what;
}

TEST(CourseFile, AFileOverTheLimitIsRefusedBeforeItIsReadWithItsSize) {
    cc::test::ScratchDir dir;
    std::string path = (dir.path() / "big.course.json").string();
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before it is loaded.
    std::ofstream(path) << std::string(CourseFile::kMaxBytes + 10, ' ');
    try {
        CourseFile::load(path);
        // Reached only if load() returns. FAIL records the failure and leaves the test without
        // throwing, so the handler below does not swallow it.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        // The message gives the real size, 4194304 + 10 = 4194314. The "too long" case above goes
        // through parse(), which is handed the text and reports only the limit.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("4194314 bytes, longer than 4194304"));
    }
}

}  // namespace
