// The real renderer in a real window (under a private Xvfb): the Gallery scene is drawn and the
// picture is checked where its pieces are known to be — world sprites through the camera, the
// power bar's fill, the animated fill of the charge bar, the button and its greyed twin, the Chinese label with its red colour tag, the
// particles — and at a square window size the letterbox bars are black and the view sits between.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "PixelChecks.h"
#include "XvfbDisplay.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/sdl/PngImage.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowLoop.h"
#include "engine/scene/Engine.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

bool near(Rgba8 p, Rgba8 want, int tolerance = 12) { return sameColour(p, want, tolerance); }

class GalleryScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << xvfb.error();
        dir = std::filesystem::temp_directory_path() / ("cc-shot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        WindowOptions w;
        w.renderDriver = "software";  // the same pixels on every machine
        w.vsync = false;
        w.pauseWhenUnfocused = false;  // a bare X server has no window manager to give focus
        window.open(w);
        PresentationOptions p;
        p.headless = false;
        p.window = &window;
        session.installPresentation(p);
        engine.loadSceneNow("Gallery");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    RgbaImage shoot(const std::string& name, long frames) {
        WindowLoopOptions o;
        o.screenshotPath = (dir / name).string();
        o.screenshotAtFrame = frames;
        o.fixedStep = 1.0 / 60.0;
        runWindowLoop(engine, window, o);
        if (std::getenv("CC_KEEP_SCREENSHOTS")) std::filesystem::copy_file(o.screenshotPath, std::string("/tmp/") + name,
                                                                          std::filesystem::copy_options::overwrite_existing);
        return readPng(o.screenshotPath);
    }

    XvfbDisplay xvfb;
    std::filesystem::path dir;
    SdlWindow window;  // outlives the engine that draws into it
    GameSession session{drawn()};
    Engine& engine = session.engine();

private:
    static SessionOptions drawn() {
        SessionOptions o;
        o.headless = false;
        return o;
    }
};

TEST_F(GalleryScreenshot, ShowsEachPieceWhereItBelongs) {
    RgbaImage img = shoot("gallery.png", 30);
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);

    struct Spot {
        const char* what;
        int x, y;
        Rgba8 colour;
    };
    const Spot spots[] = {
        {"sky (camera background)", 1230, 150, {0x4A, 0x90, 0xC2}},
        {"red ball: world (-6.5, -1) through the camera", 172, 432, {0xE5, 0x39, 0x35}},
        {"ball edge stays inside its radius", 172 + 68, 432, {0xE5, 0x39, 0x35}},
        {"just past the ball is sky", 172 + 78, 432, {0x4A, 0x90, 0xC2}},
        {"ground", 640, 700, {0x5D, 0x8C, 0x3A}},
        {"coin face", 1108 + 22, 252, {0xFF, 0xC5, 0x3D}},
        {"coin rim", 1108 + 48, 252, {0xE0, 0x91, 0x1A}},
        {"power bar fill (60 % of 400 from x 40)", 150, 660, {0x66, 0xBB, 0x6A}},
        {"power bar beyond the fill", 400, 660, {0x26, 0x32, 0x38}},
        {"play button", 748, 615, {0xFF, 0x8F, 0x00}},
        {"charge bar: its animation has filled a quarter after half a second", 70, 605, {0xFF, 0xCA, 0x28}},
        {"charge bar beyond the animated fill", 120, 605, {0x26, 0x32, 0x38}},
    };
    for (const Spot& s : spots)
        EXPECT_TRUE(near(img.at(s.x, s.y), s.colour)) << s.what << " at (" << s.x << ", " << s.y << "): " << describe(img.at(s.x, s.y));

    Rgba8 locked = img.at(1030, 615);
    EXPECT_LT(std::abs(locked.r - locked.b), 40) << "the locked button is grey, not orange: " << describe(locked);

    // The label "恭喜获得 888 金币" spans x 290..990, y 190..250: white Chinese glyphs around red digits.
    auto red = [](Rgba8 p) { return p.r > 200 && p.g < 110 && p.b < 110; };
    auto white = [](Rgba8 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    EXPECT_GT(countPixels(img, 290, 190, 990, 250, red), 80) << "the colour tag's digits";
    EXPECT_GT(countPixels(img, 290, 190, 990, 250, white), 300) << "the Chinese glyphs";
    EXPECT_EQ(countPixels(img, 290, 190, 990, 250, red), countPixels(img, 560, 190, 720, 250, red))
        << "red only where 888 is, in the middle of the line";

    // Sparks fly up from world (-0.5, -1.2): canvas (604, 446).
    auto spark = [](Rgba8 p) { return p.r > 200 && p.g > 90 && p.b < 120; };
    EXPECT_GT(countPixels(img, 480, 300, 730, 470, spark), 20) << "the particle burst";
}

TEST_F(GalleryScreenshot, ASquareWindowIsLetterboxedWithBlackBars) {
    window.setSize(1000, 1000);
    RgbaImage img = shoot("square.png", 3);
    ASSERT_EQ(img.width, 1000);
    ASSERT_EQ(img.height, 1000);
    // The view is 1000x563 at y 218..780.
    const Rgba8 black{0, 0, 0, 255};
    EXPECT_EQ(countPixels(img, 0, 0, 1000, 218, [&](Rgba8 p) { return !near(p, black, 2); }), 0) << "top bar";
    EXPECT_EQ(countPixels(img, 0, 781, 1000, 1000, [&](Rgba8 p) { return !near(p, black, 2); }), 0) << "bottom bar";
    EXPECT_TRUE(near(img.at(960, 218 + 117), {0x4A, 0x90, 0xC2})) << "sky at the top right of the view: " << describe(img.at(960, 335));
    // The ball at canvas (172, 432) scaled by 1000/1280.
    EXPECT_TRUE(near(img.at(134, 218 + 338), {0xE5, 0x39, 0x35})) << describe(img.at(134, 556));
}

}  // namespace
}  // namespace cc::test
