// The game binary as a desktop player starts it: windowed, default flags, on an Xvfb screen with a
// window manager. The window opens at its 16:9 size inside the screen with every control on it,
// whatever the screen; three scripted rounds with a pause show no ad at all and print nothing to
// the terminal; with --ads-preview every placement is drawn where a phone shows it, and the
// controls stay clear.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "../e2e/BinaryRun.h"
#include "PixelChecks.h"
#include "XvfbDisplay.h"
#include "engine/platform/WindowSettings.h"
#include "support/SettingsTestSupport.h"
#include "support/SoftwareWindowRuns.h"
#include "engine/services/host/desktop/DesktopHost.h"

namespace cc::test {
namespace {

bool magenta(Rgba8 p) { return p.r > 190 && p.g < 70 && p.b > 190; }

// Where the game's layout puts the previewed placements (content/templates/ui/host_Slots.json).
constexpr PixelRect kBannerRect{356, 664, 600, 56};
constexpr PixelRect kPatchRect{12, 300, 256, 160};
constexpr PixelRect kFloatIconRect{1180, 250, 88, 88};

/// A screenshot of the window with its pixels addressed in canvas units (1280x720, y down).
struct Shot {
    RgbaImage img;
    float scale() const { return float(img.width) / 1280.0f; }
    Rgba8 at(float x, float y) const { return img.at(int(x * scale()), int(y * scale())); }
    /// Pixels of the canvas rectangle for which `test` holds, as a share of the rectangle.
    double share(const PixelRect& r, const std::function<bool(Rgba8)>& test) const {
        float s = scale();
        int x0 = int(r.x * s), y0 = int(r.y * s), x1 = int((r.x + r.w) * s), y1 = int((r.y + r.h) * s);
        return double(countPixels(img, x0, y0, x1, y1, test)) / double(std::max(1, (x1 - x0) * (y1 - y0)));
    }
    int count(const std::function<bool(Rgba8)>& test) const { return countPixels(img, 0, 0, img.width, img.height, test); }
};

struct WindowedRun {
    int status = -1;
    std::vector<std::string> stdoutLines;
    std::string stderrText;
    std::optional<WindowPlacement> window;  // as the game remembered it when it closed
    std::filesystem::path work;

    Shot shot(const std::string& name) const { return {readPng(work / name)}; }
};

class DesktopWindow : public testing::Test {
protected:
    SoftwareWindowRuns environment;

    /// Starts the screen and its window manager; false (with the test failed) if they did not come up.
    bool startScreen(const std::string& size) {
        xvfb.reset();  // one screen at a time: each puts DISPLAY back as it found it
        xvfb = std::make_unique<XvfbDisplay>(size + "x24");
        if (!xvfb->ok()) {
            ADD_FAILURE() << xvfb->error();
            return false;
        }
        std::string wm = xvfb->startWindowManager();
        if (!wm.empty()) ADD_FAILURE() << wm;
        return wm.empty();
    }

    /// Runs the game windowed with `flags` and the script (one command a line; "@/" stands for the
    /// run's work folder).
    WindowedRun run(const std::string& flags, const std::string& script) { return run(flags, script, data.path()); }
    WindowedRun run(const std::string& flags, const std::string& script, const std::filesystem::path& dataDir) {
        WindowedRun r;
        r.work = work.path();
        std::string text = script;
        for (size_t at; (at = text.find("@/")) != std::string::npos;) text.replace(at, 2, work.path().string() + "/");
        std::ofstream(work.path() / "script.txt") << text;
        BinaryOutput out = runBinary(flags + " --script '" + (work.path() / "script.txt").string() + "' --data-dir '" +
                                     dataDir.string() + "' 2>'" + (work.path() / "stderr.txt").string() + "'");
        r.status = out.status;
        r.stdoutLines = out.lines;
        r.stderrText = readText(work.path() / "stderr.txt");
        r.window = WindowSettings(dataDir).load();
        return r;
    }

    std::unique_ptr<XvfbDisplay> xvfb;
    ScratchDir data, work;
};

const Rgba8 kPlayOrange{0xE9, 0x81, 0x2A}, kPauseBlue{0x3E, 0x7C, 0xB1};
const Rgba8 kRetryGreen{0x5F, 0xAE, 0x3E}, kMenuBlue{0x3E, 0x7C, 0xB1}, kEndCard{0x26, 0x34, 0x42};

TEST_F(DesktopWindow, OpensInsideTheScreenWithEveryControlOnItWhateverTheScreen) {
    const struct {
        const char* screen;
        int width, height;
    } screens[] = {{"800x600", 720, 405}, {"1366x768", 1216, 684}, {"2560x1440", 2304, 1296}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        ScratchDir fresh;  // each screen starts with nothing remembered
        if (!startScreen(s.screen)) return;
        WindowedRun r = run("", "await Canvas/CoinHUD/Coins 180\nwait 1\nscreenshot @/start.png\n", fresh.path());
        ASSERT_EQ(r.status, 0) << r.stderrText;
        EXPECT_EQ(r.stderrText, "");
        ASSERT_TRUE(r.window) << "the window's placement was not remembered";
        const ScreenRect screen{0, 0, std::stoi(s.screen), std::stoi(std::strchr(s.screen, 'x') + 1)};
        const ScreenRect& w = r.window->rect;
        EXPECT_EQ(w.w, s.width);
        EXPECT_EQ(w.h, s.height);
        EXPECT_TRUE(screen.contains(w)) << "window at " << w.x << "," << w.y << " " << w.w << "x" << w.h;

        // The whole canvas is in the window, so every control of the home screen is drawn on the
        // screen, down to the play button at its bottom edge.
        Shot shot = r.shot("start.png");
        ASSERT_EQ(shot.img.width, s.width) << "the drawable is the window's size";
        EXPECT_TRUE(sameColour(shot.at(490, 590), kPlayOrange, 16)) << "play button: " << describe(shot.at(490, 590));
    }
}

// Where the player left it: the same place and size next time (not a title bar lower each time),
// and full screen if it was, returning to that rectangle.
TEST_F(DesktopWindow, ReopensWhereItWasLeftAndFullScreenIfItWas) {
    if (!startScreen("1280x800")) return;
    const std::string shot = "await Canvas/CoinHUD/Coins 180\nwait 0.3\nscreenshot @/start.png\n";
    for (bool fullscreen : {false, true}) {
        SCOPED_TRACE(fullscreen ? "full screen" : "windowed");
        const WindowPlacement left{{40, 50, 640, 360}, fullscreen};
        ASSERT_EQ(WindowSettings(data.path()).save(left), "");
        WindowedRun r = run("", shot);
        ASSERT_EQ(r.status, 0) << r.stderrText;
        ASSERT_TRUE(r.window);
        EXPECT_EQ(*r.window, left) << "remembered " << r.window->rect.x << "," << r.window->rect.y << " "
                                   << r.window->rect.w << "x" << r.window->rect.h;
        EXPECT_EQ(r.shot("start.png").img.width, fullscreen ? 1280 : 640);
    }
}

/// `rounds` rounds, a pause before the last (or after the only one) and the end panels, as a player
/// plays them. Each step waits for what it needs to appear (the map panel, the round's play button,
/// the end panel, the pause panel), however slowly the game runs; the one wait of the game's clock
/// lets the end panel's entrance run its course before it is pictured. With `preview` the home
/// screen and the round's start also wait for the host's timed ads, and the interstitials that
/// cover the end panel and the pause are closed once their countdown has run.
std::string playScript(int rounds, bool preview) {
    const std::string close = preview ? "wait 3.5\nkey Escape\nwait 0.5\n" : "";
    const std::string adsUp = preview ? "wait 4\n" : "";
    const std::string launch = "launch 1\n";
    // The timeouts are generous: on a machine of two busy cores a sanitizer build plays in a
    // software window far slower than real time, and a round may take minutes to reach its end panel.
    const std::string endPanel = "await Canvas/EndPanel/Card/Retry 420\nwait 1.5\n";
    const std::string ready = "await Canvas/PlayButton 90\n";
    // From a fresh install's home screen: the play button, the first map bought and chosen.
    const std::string home = "await Canvas/CoinHUD/Coins 180\n" + adsUp +
                             "screenshot @/home.png\n"
                             "click @StartManager.clickPlay\nawait Canvas/MapSelection/MapPanel 30\n" +
                             close +
                             "click Canvas/MapSelection/MapPanel/Scroll/Content/Map0/Lock\n"
                             "click Canvas/MapSelection/MapPanel/Scroll/Content/Map0\n"
                             "await Canvas/TopBar/PauseButton 90\n" +
                             ready;
    const std::string retry = "click Canvas/EndPanel/Card/Retry\n" + ready + close;
    const std::string pause =
        "click Canvas/TopBar/PauseButton\nawait Canvas/PauseLayer/PausePanel 30\n"
        "screenshot @/pause.png\n" +
        close;
    std::string s = home + adsUp + "screenshot @/start.png\n" + launch + endPanel + "screenshot @/end1.png\n" + close +
                    "screenshot @/end1-closed.png\n";
    if (rounds == 1) return s + retry + pause;
    for (int k = 2; k <= rounds; ++k) {
        s += retry;
        if (k == rounds) s += pause + "click Canvas/PauseLayer/PausePanel/Card/Resume\n" + ready;
        s += launch + endPanel + close;
    }
    return s + "screenshot @/end" + std::to_string(rounds) + ".png\n";
}

TEST_F(DesktopWindow, ThreeRoundsWithDefaultFlagsShowNoAdAndPrintNothing) {
    if (!startScreen("800x600")) return;  // a small window: the software renderer draws it fast
    WindowedRun r = run("", playScript(3, false));
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_TRUE(r.stdoutLines.empty()) << r.stdoutLines.front();
    EXPECT_EQ(r.stderrText, "") << "the terminal stays quiet";

    for (const char* name : {"home.png", "start.png", "end1.png", "end1-closed.png", "pause.png", "end3.png"}) {
        SCOPED_TRACE(name);
        Shot shot = r.shot(name);
        EXPECT_LT(shot.count(magenta), 20) << "an ad placement is drawn";
    }
    // Nothing covers the end panel: its card and buttons are there in their own colours.
    for (const char* name : {"end1.png", "end3.png"}) {
        SCOPED_TRACE(name);
        Shot shot = r.shot(name);
        EXPECT_TRUE(sameColour(shot.at(295, 400), kEndCard, 16)) << "the card: " << describe(shot.at(295, 400));
        EXPECT_TRUE(sameColour(shot.at(600, 606), kRetryGreen, 16)) << "retry: " << describe(shot.at(600, 606));
        EXPECT_TRUE(sameColour(shot.at(940, 606), kMenuBlue, 16)) << "menu: " << describe(shot.at(940, 606));
    }
    Shot start = r.shot("start.png");
    EXPECT_LT(start.share(kBannerRect, magenta), 0.01);
}

// One round is enough to bring up every placement: banner and icon at the start, interstitial and
// patch at the round's end, interstitial at the pause.
TEST_F(DesktopWindow, AdsPreviewDrawsEveryPlacementClearOfTheControls) {
    if (!startScreen("800x600")) return;  // a small window: the software renderer draws it fast
    WindowedRun r = run("--ads-preview", playScript(1, true));
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(r.stderrText, "");

    EXPECT_GT(r.shot("home.png").share(kFloatIconRect, magenta), 0.5) << "the floating icon on the home screen";
    Shot start = r.shot("start.png");
    EXPECT_GT(start.share(kBannerRect, magenta), 0.5) << "the banner along the bottom edge";
    EXPECT_GT(start.share(kFloatIconRect, magenta), 0.5) << "the floating icon at the right edge";
    EXPECT_TRUE(sameColour(start.at(1080, 602), kPlayOrange, 16)) << "play button: " << describe(start.at(1080, 602));
    EXPECT_TRUE(sameColour(start.at(1190, 30), kPauseBlue, 16)) << "pause button: " << describe(start.at(1190, 30));
    EXPECT_LT(start.share({470, 604, 560, 40}, magenta), 0.01) << "the banner keeps off the power bar";

    Shot end = r.shot("end1.png");
    EXPECT_GT(end.share({220, 110, 840, 500}, magenta), 0.5) << "the round-end interstitial covers the screen";
    Shot closed = r.shot("end1-closed.png");
    EXPECT_GT(closed.share(kPatchRect, magenta), 0.4) << "the patch left of the end panel";
    EXPECT_TRUE(sameColour(closed.at(295, 400), kEndCard, 16)) << "the card: " << describe(closed.at(295, 400));
    EXPECT_TRUE(sameColour(closed.at(600, 606), kRetryGreen, 16)) << "retry: " << describe(closed.at(600, 606));
    EXPECT_TRUE(sameColour(closed.at(940, 606), kMenuBlue, 16)) << "menu: " << describe(closed.at(940, 606));

    Shot pause = r.shot("pause.png");
    EXPECT_GT(pause.share({220, 110, 840, 500}, magenta), 0.5) << "the pause interstitial";
}

}  // namespace
}  // namespace cc::test
