// The vehicle shop and the trial through the real binary, headless, with the desktop host answering
// every ad at once: a script earns coins with the end panel's free-coins video, buys a vehicle
// through its slot, is told "金币不足" for one it cannot pay, watches three videos on page 2, picks
// the bought vehicle and launches it to the round's end; closed videos change nothing; the trial
// puts the figure on the shown vehicle without unlocking it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

constexpr const char* kShop = "Canvas/VehicleShop/Panel/Card/";
constexpr const char* kPage2Videos = "Canvas/VehicleShop/Panel/Card/Pages/Content/Page2/Vedio";

/// Runs the round scene with `script`, ads answered as `ads` says; the lines it printed.
std::vector<std::string> play(const std::string& script, const std::string& ads) {
    ScratchDir data, work;
    std::ofstream(work / "script.txt") << script;
    BinaryOutput run = runBinary("--headless --scene Main --seed 1 --ads " + ads + " --script '" +
                                 (work / "script.txt").string() + "' --data-dir '" + data.path().string() + "' 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    return run.lines;
}

std::string printed(const std::string& event, const std::string& what, const std::string& value) {
    if (event == "store") return R"({"event":"store","key":")" + what + R"(","value":)" + value + "}";
    if (event == "text") return R"({"event":"text","path":")" + what + R"(","text":")" + value + R"("})";
    return R"({"event":"active","path":")" + what + R"(","active":)" + value + "}";
}

std::string threeVideos() {
    std::string s = std::string("click ") + kShop + "Page2\n";
    for (int i = 0; i < 3; ++i) s += std::string("click ") + kPage2Videos + "\nwait 0.2\nprint text " + kPage2Videos + "/Label\n";
    return s;
}

TEST(ShopRun, BuyWithCoinsToastVideosAndLaunchTheBoughtVehicle) {
    const std::string slot = std::string(kShop) + "Pages/Content/";
    std::string script =
        "key F8\nwait 0.2\nclick @ScoreEndGame.CoinCall\nwait 0.2\nclick @GUIManager.ClickAgain\n"
        "print store COIN\nwait 1\nprint text Canvas/ControlPanel/VehicleButton/Badge/Count\n"
        "click Canvas/ControlPanel/VehicleButton\nwait 0.5\n"
        "click " + slot + "Page1/Slot1/Unlock\nprint store COIN\nprint store 强力椅unlocked\nprint store Vehicleown\n"
        "click " + slot + "Page3/Slot3/Unlock\nprint text Canvas/TIP/Text\nprint store COIN\nprint store 购物车unlocked\n"
        "wait 0.6\nprint active Canvas/TIP\nwait 0.2\nprint active Canvas/TIP\n" +
        threeVideos() +
        "print store Vehicleown\n"
        "click " + slot + "Page1/Slot1/Select\nwait 0.5\nprint active Canvas/VehicleShop/Panel\nprint active PowerChair\n"
        "press Canvas/PlayButton\nwait 1.2\nrelease Canvas/PlayButton\nwait 30\n";
    std::vector<std::string> lines = play(script, "complete");
    const std::vector<std::string> want = {
        printed("store", "COIN", "1000"),
        printed("text", "Canvas/ControlPanel/VehicleButton/Badge/Count", "11"),
        printed("store", "COIN", "880"),
        printed("store", "强力椅unlocked", "1"),
        printed("store", "Vehicleown", "1"),
        printed("text", "Canvas/TIP/Text", "金币不足"),
        printed("store", "COIN", "880"),
        printed("store", "购物车unlocked", "null"),
        printed("active", "Canvas/TIP", "true"),
        printed("active", "Canvas/TIP", "false"),
        printed("text", std::string(kPage2Videos) + "/Label", "1 / 3"),
        printed("text", std::string(kPage2Videos) + "/Label", "2 / 3"),
        printed("text", std::string(kPage2Videos) + "/Label", "0 / 3"),
        printed("store", "Vehicleown", "2"),
        printed("active", "Canvas/VehicleShop/Panel", "false"),
        printed("active", "PowerChair", "true"),
    };
    ASSERT_EQ(lines.size(), want.size() + 1) << "one round line after the prints";
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << "line " << i;
    EXPECT_EQ(lines.back().rfind(R"({"event":"round_end")", 0), 0u) << lines.back();
    EXPECT_EQ(lines.back().find(R"("vehicleBreaks":0,"total":0)"), std::string::npos) << "a scored round";
}

TEST(ShopRun, ClosedVideosChangeNothing) {
    // A video closed early holds the next request back for ten seconds: the count stays at 0 anyway.
    const std::string script =
        "click Canvas/ControlPanel/VehicleButton\nwait 0.5\n" + threeVideos() + "print store Vehicleown\nprint store VedioKey2\n";
    std::vector<std::string> lines = play(script, "close");
    const std::vector<std::string> want = {
        printed("text", std::string(kPage2Videos) + "/Label", "0 / 3"),
        printed("text", std::string(kPage2Videos) + "/Label", "0 / 3"),
        printed("text", std::string(kPage2Videos) + "/Label", "0 / 3"),
        printed("store", "Vehicleown", "null"),
        printed("store", "VedioKey2", "null"),
    };
    EXPECT_EQ(lines, want);
}

TEST(ShopRun, TheTrialRidesTheShownVehicleOnlyForAWatchedVideo) {
    const std::string script =
        "wait 0.1\nclick Canvas/VehiclesTrail/Left\nprint text Canvas/VehiclesTrail/Name\nclick Canvas/VehiclesTrail/Free\nwait 0.3\n"
        "print active Canvas/VehiclesTrail\nprint active ShoppingCart\nprint store 购物车unlocked\nprint store Vehicleown\n";
    const struct {
        const char* ads;
        const char* rides;
    } cases[] = {{"complete", "true"}, {"close", "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        const std::vector<std::string> want = {
            printed("text", "Canvas/VehiclesTrail/Name", "购物车"),
            printed("active", "Canvas/VehiclesTrail", "false"),
            printed("active", "ShoppingCart", c.rides),
            printed("store", "购物车unlocked", "null"),
            printed("store", "Vehicleown", "null"),
        };
        EXPECT_EQ(play(script, c.ads), want);
    }
}

}  // namespace
}  // namespace cc::test
