// Vector sprites load strictly: every broken sprite file stops with a message naming the file and
// the JSON pointer of the fault; the game's own sprite files all load.
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"
#include "engine/scene/LoadContext.h"

namespace cc {
namespace {

struct BrokenSprite {
    const char* what;
    const char* text;
    const char* pointer;  // must appear in the message, with the file name
};

class SpriteFileErrors : public ::testing::TestWithParam<BrokenSprite> {};

TEST_P(SpriteFileErrors, NameTheFileAndThePlace) {
    SpriteLibrary lib;
    try {
        lib.loadText("sprites/bad.json", GetParam().text);
        FAIL() << GetParam().what << ": loaded";
    } catch (const LoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("sprites/bad.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().pointer), std::string::npos) << GetParam().what << ": " << msg;
    }
    EXPECT_TRUE(lib.names().empty()) << "a broken file adds nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileErrors,
    ::testing::Values(
        BrokenSprite{"not JSON", "{", "expected valid JSON, got a syntax error"},
        BrokenSprite{"no sprites object", R"({"pictures": {}})", "/pictures"},
        BrokenSprite{"generator mark that is no path", R"({"generator": ["courses.py"], "sprites": {}})", "/generator"},
        BrokenSprite{"concave polygon",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [
                        {"polygon": [[0, 0], [1, 0], [0.2, 0.2], [0, 1]], "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/polygon"},
        BrokenSprite{"polygon of two points",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"polygon": [[0, 0], [1, 0]], "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/polygon"},
        BrokenSprite{"bad point",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"polygon": [[0, 0], [1, "x"], [0, 1]], "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/polygon/1"},
        BrokenSprite{"zero radius",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/circle/radius"},
        BrokenSprite{"bad colour",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 1}, "color": "red"}]}}})",
                     "/sprites/a/shapes/0/color"},
        BrokenSprite{"two kinds in one shape",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [
                        {"circle": {"center": [0, 0], "radius": 1}, "box": {"center": [0, 0], "size": [1, 1]}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0"},
        BrokenSprite{"unknown key",
                     R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 1, "rim": 2}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/shapes/0/circle/rim"},
        BrokenSprite{"no shapes", R"({"sprites": {"a": {"size": [1, 1], "shapes": []}}})", "/sprites/a/shapes"},
        BrokenSprite{"negative size", R"({"sprites": {"a": {"size": [1, -1], "shapes": [{"circle": {"center": [0, 0], "radius": 1}, "color": "#FFFFFF"}]}}})",
                     "/sprites/a/size"}));

TEST(SpriteLibrary, ASecondFileMayNotReuseAName) {
    SpriteLibrary lib;
    const char* dot = R"({"sprites": {"dot": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0.5}, "color": "#FFFFFF"}]}}})";
    lib.loadText("sprites/a.json", dot);
    try {
        lib.loadText("sprites/b.json", dot);
        FAIL() << "duplicate loaded";
    } catch (const LoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("sprites/b.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("sprites/a.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("/sprites/dot"), std::string::npos) << msg;
    }
}

TEST(SpriteLibrary, ClockwisePolygonsAreTurnedCounterClockwise) {
    SpriteLibrary lib;
    lib.loadText("sprites/a.json",
                 R"({"sprites": {"tri": {"size": [1, 1], "shapes": [{"polygon": [[0, 0], [0, 1], [1, 0]], "color": "#FF0000"}]}}})");
    const auto& p = lib.find("tri")->shapes[0].points;
    EXPECT_GT(Vec2::cross(p[1] - p[0], p[2] - p[1]), 0);
    EXPECT_EQ(lib.find("tri")->shapes[0].color, (Color{1, 0, 0, 1}));
}

TEST(SpriteLibrary, APointGivenTwiceInARowCountsOnce) {
    SpriteLibrary lib;
    lib.loadText("sprites/a.json", R"({"sprites": {"ramp": {"size": [6, 2], "shapes": [
        {"polygon": [[6, 2.2], [0, 0], [0, 0], [0.33, 0], [6, 2.08]], "color": "#DDA468"}]}}})");
    EXPECT_EQ(lib.find("ramp")->shapes[0].points.size(), 4u);
}

TEST(SpriteLibrary, EveryContentSpriteLoadsAndTheDefaultSetIsThere) {
    SpriteLibrary lib;
    ASSERT_NO_THROW(lib.loadDirectory(std::string(CRASHCOURSE_CONTENT_DIR) + "/sprites"));
    for (const char* name : {"square", "circle", "button", "coin", "icon_play", "icon_pause", "icon_arrow_left",
                             "icon_arrow_right", "icon_reset", "icon_home"})
        EXPECT_NE(lib.find(name), nullptr) << name;
}

TEST(SpriteOutline, CurvesGetFinerAsTheyGrowOnScreen) {
    SpriteShape c;
    c.kind = ShapeKind::Circle;
    c.radius = 1;
    std::vector<Vec2> small, large;
    shapeOutline(c, 4, small);
    shapeOutline(c, 400, large);
    EXPECT_GE(small.size(), 8u);
    EXPECT_GT(large.size(), small.size() * 4);
    // Every outline point lies on the circle, and the chord error stays under a quarter pixel.
    for (size_t i = 0; i < large.size(); ++i) {
        EXPECT_NEAR(large[i].length(), 1.0f, 1e-4f);
        Vec2 mid = (large[i] + large[(i + 1) % large.size()]) * 0.5f;
        EXPECT_LT((1.0f - mid.length()) * 400, 0.26f);
    }
}

TEST(SpriteOutline, ClippingAConvexShapeKeepsTheNearSide) {
    std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, out;
    clipConvex(square, FillClip{{1, 0}, 0.5f}, out);
    ASSERT_EQ(out.size(), 4u);
    for (Vec2 p : out) EXPECT_LE(p.x, 0.5f + 1e-6f);
    clipConvex(square, FillClip{{1, 0}, -1}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace cc
