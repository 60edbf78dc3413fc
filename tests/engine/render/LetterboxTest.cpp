// The 16:9 view inside any window, and the pointer mapped through it: presses on the bars miss,
// high-DPI windows (pointer in window coordinates, drawing in pixels) land where they are drawn.
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace cc {
namespace {

struct BoxCase {
    int w, h;
    Letterbox expected;
};

class LetterboxFit : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxFit, CentresTheLargest16By9View) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(fitLetterbox(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

// In the square window the height is 1000 * 9 / 16 = 562.5, rounded to 563. The bar of (1000 -
// 563) / 2 = 218.5 is cut to 218, which leaves 219 pixels below the view.
INSTANTIATE_TEST_SUITE_P(WindowSizes, LetterboxFit,
                         ::testing::Values(BoxCase{1280, 720, {0, 0, 1280, 720}},     // exact: no bars
                                           BoxCase{1920, 1080, {0, 0, 1920, 1080}},   // exact, larger
                                           BoxCase{1000, 1000, {0, 218, 1000, 563}},  // square: bars above and below
                                           BoxCase{1600, 720, {160, 0, 1280, 720}},   // wide: bars left and right
                                           BoxCase{1024, 768, {0, 96, 1024, 576}},    // 4:3 tablet
                                           BoxCase{2340, 1080, {210, 0, 1920, 1080}}, // tall phone held sideways
                                           BoxCase{0, 0, {0, 0, 1280, 720}}));        // minimised: harmless default

// The pointer and window are in window coordinates, the output is in pixels and the canvas is 1280
// by 720 units. The canvas point is ignored when inside is false.
struct PointerCase {
    const char* what;
    Vec2 pointer, window, output;
    bool inside;
    Vec2 canvas;
};

class PointerMapping : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerMapping, LandsOnTheCanvasPointUnderIt) {
    const PointerCase& c = GetParam();
    auto got = pointerToCanvas(c.pointer, c.window, c.output);
    // A mismatch must end the test here, since the checks below dereference the optional.
    ASSERT_EQ(got.has_value(), c.inside) << c.what;
    if (c.inside) {
        EXPECT_NEAR(got->x, c.canvas.x, 0.01f) << c.what;
        EXPECT_NEAR(got->y, c.canvas.y, 0.01f) << c.what;
    }
}

// High-DPI and wide: 1600 / 800 doubles the pointer to (400, 180), and taking off the left bar of
// 160 gives (240, 180). The square's centre pins the scale to the width: (499.25 - 218) * 1280 /
// 1000 = 360, whereas dividing by the rounded height of 563 would give about 359.7 and miss the
// tolerance. The right edge is exclusive: 160 + 1280 = 1440 is already on the bar.
INSTANTIATE_TEST_SUITE_P(
    Windows, PointerMapping,
    ::testing::Values(
        PointerCase{"exact size, centre", {640, 360}, {1280, 720}, {1280, 720}, true, {640, 360}},
        PointerCase{"doubled size", {1920, 1080}, {2560, 1440}, {2560, 1440}, true, {960, 540}},
        PointerCase{"square, on the top bar", {500, 100}, {1000, 1000}, {1000, 1000}, false, {}},
        PointerCase{"square, top edge of the view", {0, 218}, {1000, 1000}, {1000, 1000}, true, {0, 0}},
        PointerCase{"square, view centre", {500, 499.25f}, {1000, 1000}, {1000, 1000}, true, {640, 360}},
        PointerCase{"wide, on the left bar", {100, 300}, {1600, 720}, {1600, 720}, false, {}},
        PointerCase{"wide, right bar starts at the view's edge", {1440, 300}, {1600, 720}, {1600, 720}, false, {}},
        PointerCase{"wide, last column of the view", {1439, 300}, {1600, 720}, {1600, 720}, true, {1279, 300}},
        PointerCase{"high-DPI: window coordinates are half the pixels", {640, 360}, {1280, 720}, {2560, 1440}, true, {640, 360}},
        PointerCase{"high-DPI and wide", {200, 90}, {800, 360}, {1600, 720}, true, {240, 180}}));

// The pointer is left of the 160-pixel bar and below the window, so each axis is clamped
// separately. The lower limit is 720 itself, unlike pointerToCanvas, which counts a pointer
// exactly on the view's right edge as outside.
TEST(PointerMappingClamped, APointerOffTheViewStopsAtItsEdge) {
    Vec2 p = pointerToCanvasClamped({-50, 2000}, {1600, 720}, {1600, 720});
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 720);
}

}  // namespace
}  // namespace cc
