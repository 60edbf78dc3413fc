// A saved replay watched in a window (--replay FILE without --headless): the round scene shows the
// record, the figure where the record has it, without the HUD; the same step pictured twice gives
// the same pixels, and a damaged file is refused before any window opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "../e2e/BinaryRun.h"
#include "PixelChecks.h"
#include "XvfbDisplay.h"
#include "engine/platform/sdl/PngImage.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

/// The figure's two body colours (near side, far side), judged by their proportions.
bool body(Rgba8 p) {
    float g = p.g / float(std::max<int>(p.r, 1)), b = p.b / float(std::max<int>(p.r, 1));
    return p.r > 120 && g >= 0.73f && g <= 0.86f && b >= 0.15f && b <= 0.40f;
}
bool pauseBlue(Rgba8 p) { return sameColour(p, {0x3E, 0x7C, 0xB1}, 14); }

class ReplayWindow : public testing::Test {
protected:
    // SDL's software renderer: the same pixels on every machine, and no GL driver in the process. A sanitizer build's
    // report of the leak suppressions it used is not the game's output.
    void SetUp() override {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        const char* lsan = std::getenv("LSAN_OPTIONS");
        previousLsan = lsan ? std::optional<std::string>(lsan) : std::nullopt;
        setenv("LSAN_OPTIONS", (previousLsan.value_or("") + ":print_suppressions=0").c_str(), 1);
        if (!xvfb.ok()) FAIL() << xvfb.error();
        const std::string wm = xvfb.startWindowManager();
        ASSERT_TRUE(wm.empty()) << wm;
    }
    void TearDown() override {
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        if (previousLsan)
            setenv("LSAN_OPTIONS", previousLsan->c_str(), 1);
        else
            unsetenv("LSAN_OPTIONS");
    }

    BinaryOutput run(const std::string& flags) {
        return runBinary(flags + " --data-dir '" + data.path().string() + "' 2>'" +
                         (data.path() / "stderr.txt").string() + "'");
    }
    /// The replay at `step` in a window, or an empty picture with the test failed.
    RgbaImage picture(const std::string& replay, int step, const std::string& name) {
        const std::string png = (data.path() / name).string();
        const BinaryOutput out =
            run("--replay '" + replay + "' --screenshot '" + png + "' --at-frame " + std::to_string(step));
        EXPECT_EQ(out.status, 0) << readText(data.path() / "stderr.txt");
        if (out.status != 0) return {};
        if (std::getenv("CC_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(png, "/tmp/" + name, std::filesystem::copy_options::overwrite_existing);
        return readPng(png);
    }

    std::optional<std::string> previousLsan;
    XvfbDisplay xvfb{"1280x720x24"};
    ScratchDir data;
};

TEST_F(ReplayWindow, ShowsTheRecordedFigureStepByStepWithoutTheHud) {
    const std::string replay = (data.path() / "round.ccreplay").string();
    ASSERT_EQ(run("--headless --launch 1 --seed 1 --save-replay '" + replay + "'").status, 0);

    const RgbaImage flying = picture(replay, 100, "replay-100.png");
    const RgbaImage hitting = picture(replay, 150, "replay-150.png");
    const RgbaImage again = picture(replay, 150, "replay-150-again.png");
    ASSERT_FALSE(flying.pixels.empty() || hitting.pixels.empty() || again.pixels.empty());

    for (const RgbaImage* shot : {&flying, &hitting}) {
        EXPECT_GT(countPixels(*shot, 0, 0, shot->width, shot->height, body), 150) << "the figure is drawn";
        EXPECT_EQ(countPixels(*shot, shot->width * 9 / 10, 0, shot->width, shot->height / 8, pauseBlue), 0)
            << "the HUD's pause button is put away";
    }
    EXPECT_NE(flying.pixels, hitting.pixels) << "a later step shows the round moved on";
    EXPECT_EQ(hitting.pixels, again.pixels) << "a step is drawn from the record alone, the same every time";
}

TEST_F(ReplayWindow, ADamagedFileIsRefusedWithItsReason) {
    const std::string replay = (data.path() / "damaged.ccreplay").string();
    std::ofstream(replay, std::ios::binary) << "CCREPLAY\x01";
    const BinaryOutput out = run("--replay '" + replay + "'");
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(readText(data.path() / "stderr.txt").find(replay), std::string::npos);
}

}  // namespace
}  // namespace cc::test
