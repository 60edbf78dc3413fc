// A saved replay watched in a window (--replay FILE without --headless): the round scene shows the
// record, the figure where the record has it, without the HUD; the same step pictured twice gives
// the same pixels, and a damaged file is refused before any window opens. The viewer's controls sit
// along the bottom with the round's moments marked on the bar, leave the top-right corner free,
// answer the keyboard's focus ring beside the viewer's own keys, and back quits the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "../e2e/BinaryRun.h"
#include "PixelChecks.h"
#include "XvfbDisplay.h"
#include "engine/platform/sdl/PngImage.h"
#include "support/SettingsTestSupport.h"
#include "support/SoftwareWindowRuns.h"

namespace cc::test {
namespace {

/// The figure's two body colours (near side, far side), judged by their proportions.
bool body(Rgba8 p) {
    float g = p.g / float(std::max<int>(p.r, 1)), b = p.b / float(std::max<int>(p.r, 1));
    return p.r > 120 && g >= 0.73f && g <= 0.86f && b >= 0.15f && b <= 0.40f;
}
bool pauseBlue(Rgba8 p) { return sameColour(p, {0x3E, 0x7C, 0xB1}, 14); }
// The viewer's colours (tools/content/replays.py): its buttons share the HUD's blue.
bool buttonBlue(Rgba8 p) { return pauseBlue(p); }
bool playedGold(Rgba8 p) { return sameColour(p, {0xF4, 0xC4, 0x30}, 14); }
bool launchFlag(Rgba8 p) { return sameColour(p, {0x5F, 0xAE, 0x3E}, 14); }
bool brokenBone(Rgba8 p) { return sameColour(p, {0xF2, 0xEE, 0xDC}, 10); }
bool hardestHit(Rgba8 p) { return sameColour(p, {0xE8, 0x41, 0x3C}, 14); }

/// A region of the 1280x720 canvas (y down) in a picture of the window, and how much of it passes.
struct CanvasArea {
    float x, y, w, h;
    int count(const RgbaImage& shot, const std::function<bool(Rgba8)>& test) const {
        const float s = float(shot.width) / 1280;
        return countPixels(shot, int(x * s), int(y * s), int((x + w) * s), int((y + h) * s), test);
    }
    double share(const RgbaImage& shot, const std::function<bool(Rgba8)>& test) const {
        const float s = float(shot.width) / 1280;
        return double(count(shot, test)) / std::max(1.0, double(w * s) * double(h * s));
    }
};
// Where the viewer puts its parts: the button row, the band of marks above the bar, the bar, and
// the corner kept for what else the viewer may offer.
constexpr CanvasArea kButtonRow{36, 592, 1208, 48}, kMarkBand{40, 645, 1075, 30}, kBar{40, 681, 1060, 18};
constexpr CanvasArea kTopRight{1100, 0, 180, 110};

/// The number a "print text" line of the Time label starts with: the playhead's second.
double shownSecond(const std::vector<std::string>& lines, size_t nth) {
    size_t seen = 0;
    for (const std::string& line : lines) {
        const size_t at = line.find("\"text\":\"");
        if (line.find("Controls/Time") == std::string::npos || at == std::string::npos) continue;
        if (seen++ == nth) return std::atof(line.c_str() + at + 8);
    }
    ADD_FAILURE() << "no Time line " << nth;
    return -1;
}

class ReplayWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << xvfb.error();
        const std::string wm = xvfb.startWindowManager();
        ASSERT_TRUE(wm.empty()) << wm;
    }

    BinaryOutput run(const std::string& flags) {
        return runBinary(flags + " --data-dir '" + data.path().string() + "' 2>'" +
                         (data.path() / "stderr.txt").string() + "'");
    }
    /// A round of map 0 at full power, saved as a replay.
    std::string recordRound() {
        const std::string replay = (data.path() / "round.ccreplay").string();
        EXPECT_EQ(run("--headless --launch 1 --seed 1 --save-replay '" + replay + "'").status, 0);
        return replay;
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

    SoftwareWindowRuns environment;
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

TEST_F(ReplayWindow, TheControlsRunAlongTheBottomWithTheRoundsMomentsAndLeaveTheTopRightCornerFree) {
    const RgbaImage shot = picture(recordRound(), 150, "replay-panel-150.png");
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_GT(kButtonRow.share(shot, buttonBlue), 0.45) << "the button row";
    // The round hit the bag: its launch, its bone breaks and its hardest hit, each its own shape.
    EXPECT_GT(kMarkBand.count(shot, launchFlag), 20);
    EXPECT_GT(kMarkBand.count(shot, brokenBone), 20);
    EXPECT_GT(kMarkBand.count(shot, hardestHit), 10);
    // Step 150 of a round of some 430: the bar is played a third of the way, not past half.
    const CanvasArea firstQuarter{kBar.x + 10, kBar.y, kBar.w / 4 - 10, kBar.h};
    const CanvasArea secondHalf{kBar.x + kBar.w / 2, kBar.y, kBar.w / 2 - 10, kBar.h};
    EXPECT_GT(firstQuarter.share(shot, playedGold), 0.7);
    EXPECT_EQ(secondHalf.count(shot, playedGold), 0);
    EXPECT_EQ(kTopRight.count(shot, buttonBlue), 0) << "no control of the row strays into the share button's corner";
    EXPECT_GT(kTopRight.count(shot, playedGold), 1000) << "the gold share button stands in its corner";
}

TEST_F(ReplayWindow, TheFocusRingWalksTheControlsBesideTheViewersKeysAndBackQuits) {
    const std::string replay = recordRound();
    const std::string controls = "ReplayPanel/Panel/Controls/";
    std::ofstream(data.path() / "script.txt")
        << "await ShareCanvas/Share/ShareButton 60\nwait 0.5\n"  // the viewer open, its share button up
           "key Up\nwait 0.2\n"    // the ring comes up on the highest button, 分享 in its corner,
           "key Left\nwait 0.2\n"  // and walks over to play and pause
           "key Enter\nwait 0.2\n"
           "print text " + controls + "PlayPause/Label\n"
           "print text " + controls + "Time\n"
           "key Right\nwait 0.2\n"  // the ring's, not a step
           "print text " + controls + "Time\n"
           "key Escape\nwait 0.2\n"  // the ring goes; the arrows step again
           "key Right\nwait 0.1\nkey Right\nwait 0.1\nkey Right\nwait 0.1\nkey Right\nwait 0.1\nkey Right\nwait 0.1\n"
           "key Right\nwait 0.1\nkey Right\nwait 0.1\nkey Right\nwait 0.1\nkey Right\nwait 0.1\nkey Right\nwait 0.2\n"
           "print text " + controls + "Time\n"
           "click ReplayPanel/Panel/HudToggle\nwait 0.3\n"
           "screenshot " + (data.path() / "replay-controls-hidden.png").string() + "\nwait 0.3\n"
           "print active " + controls + "Track\n"
           "click ReplayPanel/Panel/HudToggle\nwait 0.2\n"
           "click " + controls + "Back\nwait 5\n"
           "print scene\n";
    const BinaryOutput out = run("--replay '" + replay + "' --script '" + (data.path() / "script.txt").string() + "'");
    EXPECT_EQ(out.status, 0) << readText(data.path() / "stderr.txt");
    const std::string lines = [&] {
        std::string all;
        for (const std::string& line : out.lines) all += line + "\n";
        return all;
    }();
    EXPECT_NE(lines.find("\"text\":\"播放\""), std::string::npos) << "Enter paused it\n" << lines;
    EXPECT_DOUBLE_EQ(shownSecond(out.lines, 1), shownSecond(out.lines, 0)) << lines;
    EXPECT_NEAR(shownSecond(out.lines, 2) - shownSecond(out.lines, 1), 0.2, 0.051) << "ten steps of 0.02 s\n" << lines;
    EXPECT_NE(lines.find("\"active\":false"), std::string::npos) << "the toggle put the controls away\n" << lines;
    EXPECT_EQ(lines.find("\"event\":\"scene\""), std::string::npos) << "back ended the run first\n" << lines;

    const RgbaImage hidden = readPng(data.path() / "replay-controls-hidden.png");
    if (std::getenv("CC_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(data.path() / "replay-controls-hidden.png", "/tmp/replay-controls-hidden.png",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(kBar.count(hidden, playedGold), 0) << "no bar";
    EXPECT_LT(kButtonRow.share(hidden, buttonBlue), 0.15) << "only the toggle is left of the row";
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
