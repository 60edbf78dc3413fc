// The daily tasks and the prize wheel through the real binary, headless, from a fresh data folder,
// the desktop host answering every ad at once and the day fixed by --date (or the script's date
// verb): rounds counted from the round scene, claims paid once, videos paying only when watched,
// and the days rolling over where the game says they do.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

const std::string kDaily = "Canvas/RewardButtons/DailyButton";
const std::string kWheel = "Canvas/RewardButtons/WheelButton";
const std::string kRows = "Canvas/Daily/Card/List/";
const std::string kDailyPop = "Canvas/Daily/RewardPanel/Card/";
const std::string kDialCard = "Canvas/Dial/Panel/Card/";
const std::string kDialPop = "Canvas/Dial/Panel/RewardPanel/Card/";

// From the home screen into the round scene and back, counting three rounds: map 0 is bought (for
// nothing) and chosen, the end panel comes up with F8 and its retry button counts one more, a launch
// brings the in-round reset button, which counts another, and F8 and the menu button lead home.
const char* kChooseMap0 =
    "click @StartManager.clickPlay\n"
    "wait 0.5\n"
    "click Canvas/MapSelection/MapPanel/Scroll/Content/Map0/Lock\n"
    "click Canvas/MapSelection/MapPanel/Scroll/Content/Map0\n"
    "wait 1.5\n";
const char* kRetryResetAndGoHome =
    "key F8\n"
    "wait 1\n"
    "click @GUIManager.ClickAgain\n"
    "wait 0.5\n"
    "press Canvas/PlayButton\n"
    "wait 0.3\n"
    "release Canvas/PlayButton\n"
    "wait 0.5\n"
    "click Canvas/ResetButton\n"
    "wait 0.5\n"
    "key F8\n"
    "wait 1\n"
    "click @GUIManager.ClickToMenu\n"
    "wait 1\n";
const char* kRoundTripHome =
    "key F8\n"
    "wait 1\n"
    "click @GUIManager.ClickToMenu\n"
    "wait 1\n";

// A fresh install starts with these coins.
constexpr int kFirstCoins = 2000;

/// One run of the binary on a data folder shared by the runs of a test.
class RewardsRun : public ::testing::Test {
protected:
    struct Run {
        int status = -1;
        std::string errors;
        std::vector<std::map<std::string, std::string>> prints;  // each `print store`, in order
        /// The value printed for `key` the `nth` time (1-based), "" when it was not.
        std::string value(const std::string& key, int nth = 1) const {
            for (const auto& p : prints)
                if (p.at("key") == key && --nth == 0) return p.at("value");
            return "";
        }
    };

    Run play(const std::string& script, const std::string& flags) {
        std::ofstream(work.path() / "script.txt") << script;
        BinaryOutput out = runBinary("--headless --scene Home --seed 5 " + flags + " --script '" +
                                     (work.path() / "script.txt").string() + "' --data-dir '" + dataDir.string() +
                                     "' 2>'" + (work.path() / "stderr.txt").string() + "'");
        Run run;
        run.status = out.status;
        std::ifstream err(work.path() / "stderr.txt");
        std::stringstream text;
        text << err.rdbuf();
        run.errors = text.str();
        const std::string head = "{\"event\":\"store\",\"key\":\"";
        for (const auto& line : out.lines) {
            if (line.rfind(head, 0) != 0) continue;
            size_t keyEnd = line.find('"', head.size());
            size_t valueAt = line.find("\"value\":", keyEnd) + 8;
            std::string value = line.substr(valueAt, line.size() - valueAt - 1);
            if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
            run.prints.push_back({{"key", line.substr(head.size(), keyEnd - head.size())}, {"value", value}});
        }
        return run;
    }

    ScratchDir work;
    std::filesystem::path dataDir = work.path() / "data";  // each test's runs share one
};

std::string print(std::initializer_list<const char*> keys) {
    std::string out;
    for (const char* k : keys) out += std::string("print store ") + k + "\n";
    return out;
}

TEST_F(RewardsRun, DailyTasksCountRoundsPayOnceAndRollOverAtTheNextOpeningOfANewDay) {
    for (const char* ads : {"complete", "close"}) {
        SCOPED_TRACE(ads);
        ScratchDir fresh;
        dataDir = fresh.path();
        std::string script = "click " + kDaily + "\nwait 0.2\n" + print({"curDayKey", "curLevels"}) + "click Canvas/Daily/Card/Close\n" +
                             kChooseMap0 + kRetryResetAndGoHome + print({"curLevels"}) + "click " + kDaily + "\nwait 0.2\n" +
                             "click " + kRows + "Row1/Claim\n" + "click " + kRows + "Row1/Claim\n" +
                             "click " + kRows + "Row3/Claim\n" + print({"COIN", "curClaimKey1", "curClaimKey3"}) +
                             "click " + kDailyPop + "Max5\n" + "wait 0.5\n" + print({"COIN"});
        Run day1 = play(script, std::string("--date 2026/5/1 --ads ") + ads);
        ASSERT_EQ(day1.status, 0) << day1.errors;
        EXPECT_EQ(day1.value("curDayKey"), "2026/5/1") << "the first opening starts the day";
        EXPECT_EQ(day1.value("curLevels"), "0");
        EXPECT_EQ(day1.value("curLevels", 2), "3") << "choosing a map, a retry and a reset in the round";
        EXPECT_EQ(day1.value("COIN"), std::to_string(kFirstCoins + 100)) << "the one-round task paid once";
        EXPECT_EQ(day1.value("curClaimKey1"), "1");
        EXPECT_EQ(day1.value("curClaimKey3"), "0") << "the five-round task is not reached";
        EXPECT_EQ(day1.value("COIN", 2), std::to_string(kFirstCoins + (std::string(ads) == "complete" ? 500 : 100)));

        Run day2 = play(print({"curLevels", "curClaimKey1"}) + "click " + kDaily + "\nwait 0.2\n" +
                            print({"curLevels", "curClaimKey1", "curDayKey", "COIN"}),
                        std::string("--date 2026/5/2 --ads ") + ads);
        ASSERT_EQ(day2.status, 0) << day2.errors;
        EXPECT_EQ(day2.value("curLevels"), "3") << "nothing rolls over before the panel opens";
        EXPECT_EQ(day2.value("curClaimKey1"), "1");
        EXPECT_EQ(day2.value("curLevels", 2), "0");
        EXPECT_EQ(day2.value("curClaimKey1", 2), "0");
        EXPECT_EQ(day2.value("curDayKey"), "2026/5/2");
        EXPECT_EQ(day2.value("COIN"), day1.value("COIN", 2)) << "coins are kept";
    }
}

TEST_F(RewardsRun, TheWheelSpinsFreeOnceThenForVideosAndRefillsOnANewDay) {
    for (const char* ads : {"complete", "close"}) {
        SCOPED_TRACE(ads);
        ScratchDir fresh;
        dataDir = fresh.path();
        std::string spun = "wait 3.5\n" + print({"COIN", "dayTimeKey"});
        std::string script = "click " + kWheel + "\nwait 0.2\n" + print({"dayTimeKey", "newDayKey"}) + "click " + kDialCard +
                             "Controls/Free\n" + spun + "click " + kDialPop + "CloseReward\n" + "click " + kDialCard +
                             "Controls/Video\n" + spun +
                             "date 2026/5/2\n" + "click " + kDialCard + "Close\n" + "click " + kWheel + "\nwait 0.2\n" +
                             print({"dayTimeKey"}) + "click " + kDialCard + "Close\n" +
                             kChooseMap0 + kRoundTripHome +
                             "click " + kWheel + "\nwait 0.2\n" + print({"dayTimeKey", "newDayKey"});
        Run run = play(script, std::string("--date 2026/5/1 --ads ") + ads);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.value("dayTimeKey"), "4");
        EXPECT_EQ(run.value("newDayKey"), "2026/5/1");
        int free = std::stoi(run.value("COIN")) - kFirstCoins;
        EXPECT_TRUE(free == 888 || free == 666 || free == 400 || free == 300 || free == 200 || free == 100) << free;
        EXPECT_EQ(run.value("dayTimeKey", 2), "3");
        if (std::string(ads) == "complete") {
            EXPECT_GT(std::stoi(run.value("COIN", 2)), kFirstCoins + free) << "the video spin paid";
            EXPECT_EQ(run.value("dayTimeKey", 3), "2");
        } else {
            EXPECT_EQ(run.value("COIN", 2), run.value("COIN")) << "a closed video spins nothing";
            EXPECT_EQ(run.value("dayTimeKey", 3), "3");
        }
        EXPECT_EQ(run.value("dayTimeKey", 4), run.value("dayTimeKey", 3)) << "the open panel keeps its count past midnight";
        EXPECT_EQ(run.value("dayTimeKey", 5), "4") << "the next home screen refills it";
        EXPECT_EQ(run.value("newDayKey", 2), "2026/5/2");
    }
}

// A script's @Class.handler finds the buttons the game binds in code as well as those of the
// scene data: the wheel's free and video buttons, a shop slot's unlock and a page's random unlock.
TEST_F(RewardsRun, ScriptsFindButtonsBoundInCodeByTheirHandler) {
    std::string spin = "click @Dial.Rotate\nwait 3.5\n" + print({"dayTimeKey"}) + "click " + kDialPop + "CloseReward\n";
    std::string script = "click " + kWheel + "\nwait 0.2\n" + spin + spin + "click " + kDialCard + "Close\n" +
                         kChooseMap0 + "click Canvas/ControlPanel/VehicleButton\nwait 0.5\n" + print({"COIN"}) +
                         "click @ItemVehicleScript.ClickUnlock\n" + print({"COIN", "强力椅unlocked", "Vehicleown"}) +
                         "click @PageItem.RandomUnlocked\n" + print({"Vehicleown"});
    Run run = play(script, "--date 2026/5/1 --ads complete");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.value("dayTimeKey"), "3") << "the free spin";
    EXPECT_EQ(run.value("dayTimeKey", 2), "2") << "the spin for a video";
    EXPECT_EQ(std::stoi(run.value("COIN")) - std::stoi(run.value("COIN", 2)), 120) << "the first slot's price";
    EXPECT_EQ(run.value("强力椅unlocked"), "1");
    EXPECT_EQ(run.value("Vehicleown"), "1");
    EXPECT_EQ(run.value("Vehicleown", 2), "2") << "the page's coin button unlocked another";
}

TEST_F(RewardsRun, AMalformedDateIsRefusedNamingTheFlagAndTheForm) {
    for (const char* date : {"2026-05-01", "2026/2/30", "tomorrow"}) {
        Run run = play("", std::string("--date ") + date);
        EXPECT_EQ(run.status, 2) << date;
        EXPECT_NE(run.errors.find("--date needs a date yyyy/M/d"), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace cc::test
