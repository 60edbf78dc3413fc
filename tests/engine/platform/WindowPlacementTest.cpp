// Where the window opens and what it remembers: the largest 16:9 window in 90 % of the usable
// area, the last placement kept only while it still fits a display, and the small desktop file
// read strictly, a damaged one set aside with its fault named.
#include "engine/platform/WindowPlacement.h"
#include "engine/platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/Log.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

TEST(WindowPlacement, OpensAtTheLargestSixteenByNineInNinetyPercentOfTheUsableArea) {
    const struct {
        ScreenRect usable;
        ScreenRect expected;
    } cases[] = {
        {{0, 0, 800, 600}, {40, 97, 720, 405}},
        {{0, 0, 1366, 768}, {75, 42, 1216, 684}},
        {{0, 0, 2560, 1440}, {128, 72, 2304, 1296}},
        {{0, 32, 1920, 1048}, {128, 88, 1664, 936}},     // a panel across the top
        {{1920, 0, 1080, 1920}, {1980, 690, 960, 540}},  // a second screen on its side
    };
    for (const auto& c : cases) {
        ScreenRect r = defaultWindowRect(c.usable);
        EXPECT_EQ(r, c.expected) << c.usable.w << "x" << c.usable.h << " gave " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        EXPECT_EQ(r.w * 9, r.h * 16);
        EXPECT_TRUE(c.usable.contains(r));
    }
}

TEST(WindowPlacement, KeepsTheLastPlacementOnlyWhileItFitsADisplay) {
    const std::vector<ScreenRect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const WindowPlacement onSecond{{2000, 100, 1024, 576}, false};
    EXPECT_EQ(placeWindow(onSecond, twoScreens), onSecond);
    EXPECT_EQ(placeWindow(std::nullopt, twoScreens), (WindowPlacement{{96, 54, 1728, 972}, false}));

    // The second screen is gone, or the window was larger than the screen it is on now: the default
    // rectangle of the primary screen, still full screen if it was.
    const std::vector<ScreenRect> laptop{{0, 0, 1366, 768}};
    EXPECT_EQ(placeWindow(onSecond, laptop), (WindowPlacement{{75, 42, 1216, 684}, false}));
    EXPECT_EQ(placeWindow(WindowPlacement{{0, 0, 1920, 1080}, true}, laptop), (WindowPlacement{{75, 42, 1216, 684}, true}));
    EXPECT_EQ(placeWindow(std::nullopt, {}).rect, (ScreenRect{0, 0, 1280, 720}));
}

TEST(WindowSettings, RemembersThePlacementAcrossRuns) {
    ScratchDir dir;
    WindowSettings settings(dir.path());
    EXPECT_FALSE(settings.load()) << "nothing saved yet";
    const WindowPlacement p{{-1200, 40, 1600, 900}, true};
    ASSERT_EQ(settings.save(p), "");
    EXPECT_EQ(WindowSettings(dir.path()).load(), p);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.json")) << "the game's store is not touched";
}

TEST(WindowSettings, ADamagedFileIsSetAsideWithItsFaultNamed) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"{\"version\":1,\"x\":0,", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"version":2,"x":0,"y":0,"width":800,"height":450,"fullscreen":false})", "version 2, and this game reads version 1"},
        {R"({"version":1,"y":0,"width":800,"height":450,"fullscreen":false})", "\"x\" is missing"},
        {R"({"version":1,"x":0,"y":0,"width":100,"height":450,"fullscreen":false})", "\"width\" needs a whole number from 320 to 16384, has 100"},
        {R"({"version":1,"x":0,"y":0,"width":800,"height":"450","fullscreen":false})", "\"height\" needs a whole number"},
        {R"({"version":1,"x":0,"y":0,"width":800,"height":450,"fullscreen":"yes"})", "\"fullscreen\" needs true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScratchDir dir;
        std::ofstream(dir.path() / WindowSettings::kFileName) << c.text;
        LogCapture log;
        EXPECT_FALSE(WindowSettings(dir.path()).load());
        EXPECT_TRUE(log.contains(c.fault)) << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_TRUE(log.contains("window.json.damaged"));
        std::ifstream kept(dir.path() / "window.json.damaged");
        std::string text((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(text, c.text) << "the damaged file is kept as it was";
    }
}

}  // namespace
}  // namespace cc::test
