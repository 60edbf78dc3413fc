// The settings panel through the real binary, headless: every setting changed with the panel's own
// buttons, then a second run on the same data folder finds each one stored, shown and applied (the
// loudness the sound plays at, the play button charging by taps). A damaged settings file is set
// aside and the panel starts from its defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

// Each test writes a script as plain text, has play() run the binary on it, and compares the JSON
// lines that come back with lines built by textLine() and storeLine(). The runs share nothing but
// the data folder of the fixture, so what a second run prints can only have come from disk.
// expectLines() looks for lines wherever they stand; where order or count matters, a test filters
// the output by a prefix and compares the whole list.
const std::string kCard = "Canvas/Settings/Panel/Card/";

// The panel's value labels, in the order the scripts print them.
const char* const kValues[] = {"Music/Value",
                               "Sound/Value",
                               "Language/Button/Value",
                               "ChargeMode/Button/Value",
                               "ReduceMotion/Button/Value",
                               "WindowMode/Button/Value"};
// FullScreen is the key behind the WindowMode row. MUSIC and SOUND are printed too because they
// must stay null even after both volumes have been stored.
const char* const kKeys[] = {"MusicVolume",  "SoundVolume", "Language", "ChargeMode",
                             "ReduceMotion", "FullScreen",  "MUSIC",    "SOUND"};

// Every command ends in a newline, so a caller can append further commands to the result. The
// labels are read without opening the panel first.
std::string printPanelAndStore() {
    std::string out;
    for (const char* v : kValues) out += "print text " + kCard + v + "\n";
    for (const char* k : kKeys) out += std::string("print store ") + k + "\n";
    return out + "print audio\n";
}

// The text goes in as it is, without JSON escaping, so it must hold no quotes or backslashes.
std::string textLine(const std::string& value, const std::string& text) {
    return "{\"event\":\"text\",\"path\":\"" + kCard + value + "\",\"text\":\"" + text + "\"}";
}

// The value is raw JSON: a number or null is passed bare, while a string brings its own quotes, as
// in "\"en\"".
std::string storeLine(const std::string& key, const std::string& value) {
    return "{\"event\":\"store\",\"key\":\"" + key + "\",\"value\":" + value + "}";
}

class SettingsRun : public ::testing::Test {
protected:
    // Runs one script to its end. Calls within a test reuse the same data folder, which is how
    // settings carry over from one run to the next, while the script file is overwritten each
    // time.
    BinaryOutput play(const std::string& script) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the binary reads it.
        std::ofstream(work.path() / "script.txt") << script;
        return runBinary("--headless --scene Home --script '" + (work.path() / "script.txt").string() +
                         "' --data-dir '" + dataDir.string() + "' 2>'" + (work.path() / "stderr.txt").string() + "'");
    }

    // Checks presence only, not order or repeats, and goes on after a missing line so that one
    // failure lists them all.
    static void expectLines(const BinaryOutput& run, const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), line), run.lines.end()) << "missing: " << line;
    }

    ScratchDir work;
    // Must stay declared after work: members are initialised in declaration order and this path is
    // built from it.
    std::filesystem::path dataDir = work.path() / "data";
};

TEST_F(SettingsRun, EverySettingChangedOnThePanelIsStoredAndAppliedInTheNextRun) {
    std::string change = "wait 0.1\nclick Canvas/SettingsButton\n";
    // Each click moves the volume by 10 from the default of 100, so three down give 70.
    for (int i = 0; i < 3; ++i) change += "click " + kCard + "Music/Down\n";
    // Five down and then one up give 50 and then 60, which tries both buttons.
    for (int i = 0; i < 5; ++i) change += "click " + kCard + "Sound/Down\n";
    change += "click " + kCard + "Sound/Up\n";
    // One click on each of these rows moves it off its default, for example from 中文 to English.
    for (const char* row : {"Language", "ChargeMode", "ReduceMotion", "WindowMode"})
        change += "click " + kCard + row + "/Button\n";
    // Escape closes the panel and no more: the game does not quit.
    BinaryOutput first =
        play(change + "print audio\nkey Escape\nwait 0.1\nprint active Canvas/Settings/Panel\nprint scene\n");
    ASSERT_EQ(first.status, 0);
    expectLines(first, {"{\"event\":\"audio\",\"music\":70,\"effects\":60}",
                        "{\"event\":\"active\",\"path\":\"Canvas/Settings/Panel\",\"active\":false}",
                        "{\"event\":\"scene\",\"name\":\"Home\"}"});

    // The first press is let go at once and the play button must still be there 0.3 seconds later;
    // were the charge held, letting go would have launched. The second press launches without a
    // release. The wait of 1.5 seconds covers the delayed load of the round scene.
    const std::string roundByTaps =
        "click @StartManager.clickPlay\nwait 0.5\n"
        "click Canvas/MapSelection/MapPanel/Scroll/Content/Map0/Lock\n"
        "click Canvas/MapSelection/MapPanel/Scroll/Content/Map0\nwait 1.5\n"
        "press Canvas/PlayButton\nrelease Canvas/PlayButton\nwait 0.3\nprint active Canvas/PlayButton\n"
        "press Canvas/PlayButton\nprint active Canvas/PlayButton\n";
    // The panel is printed before the round starts, while the home scene that holds it is still
    // loaded.
    BinaryOutput second = play("wait 0.1\n" + printPanelAndStore() + roundByTaps);
    ASSERT_EQ(second.status, 0);
    expectLines(second, {
                            textLine("Music/Value", "70%"),
                            textLine("Sound/Value", "60%"),
                            textLine("Language/Button/Value", "English"),
                            textLine("ChargeMode/Button/Value", "点击两次"),
                            textLine("ReduceMotion/Button/Value", "开"),
                            textLine("WindowMode/Button/Value", "全屏"),
                            storeLine("MusicVolume", "70"),
                            storeLine("SoundVolume", "60"),
                            storeLine("Language", "\"en\""),
                            storeLine("ChargeMode", "1"),
                            storeLine("ReduceMotion", "1"),
                            storeLine("FullScreen", "1"),
                            storeLine("MUSIC", "null"),
                            storeLine("SOUND", "null"),
                            "{\"event\":\"audio\",\"music\":70,\"effects\":60}",
                        });
    // Cut off just before the value, so it serves both as a filter and as the start of the
    // expected lines.
    const std::string playActive = "{\"event\":\"active\",\"path\":\"Canvas/PlayButton\",\"active\":";
    const std::vector<std::string> taps = {playActive + "true}", playActive + "false}"};
    std::vector<std::string> seen;
    for (const std::string& line : second.lines)
        if (line.rfind(playActive, 0) == 0) seen.push_back(line);
    // Comparing the whole list proves the order, true and then false, which expectLines() would
    // not.
    EXPECT_EQ(seen, taps) << "the first tap starts the bar, the second launches";
}

// Without the pointer: the first arrow key focuses the button highest up (the gear), Enter presses
// it; inside the open panel only its own buttons are reachable, and Escape closes it.
TEST_F(SettingsRun, TheKeyboardAloneOpensThePanelChangesSettingsAndClosesIt) {
    // The first Enter inside the panel lowers the music one step, from 100 to 90; two rows further
    // down, the second switches the language. The short waits give each key its own frames before
    // the next arrives.
    const std::string script =
        "wait 0.1\nkey Down\nwait 0.05\nkey Enter\nwait 0.1\nprint active Canvas/Settings/Panel\n"
        "key Down\nwait 0.05\nkey Down\nwait 0.05\nkey Left\nwait 0.05\nkey Left\nwait 0.05\nkey Enter\nwait 0.1\n"
        "key Down\nwait 0.05\nkey Down\nwait 0.05\nkey Enter\nwait 0.1\n"
        "print store MusicVolume\nprint store Language\nkey Escape\nwait 0.1\nprint active Canvas/Settings/Panel\n";
    BinaryOutput run = play(script);
    ASSERT_EQ(run.status, 0);
    const std::string panel = "{\"event\":\"active\",\"path\":\"Canvas/Settings/Panel\",\"active\":";
    std::vector<std::string> shown;
    for (const std::string& line : run.lines)
        if (line.rfind(panel, 0) == 0) shown.push_back(line);
    // The panel is printed once after Enter on the gear and once after Escape.
    const std::vector<std::string> openThenClosed = {panel + "true}", panel + "false}"};
    EXPECT_EQ(shown, openThenClosed);
    expectLines(run, {storeLine("MusicVolume", "90"), storeLine("Language", "\"en\"")});
}

TEST_F(SettingsRun, ADamagedSettingsFileIsSetAsideAndThePanelStartsFromItsDefaults) {
    // The folder has to exist first, since opening an output stream does not create directories.
    std::filesystem::create_directories(dataDir);
    // The JSON breaks off after a complete MusicVolume of 30, so the 100% and null expected below
    // also show that nothing is salvaged from a damaged file.
    std::ofstream(dataDir / "settings.json") << "{\"MusicVolume\": 30, \"Language\": ";
    BinaryOutput run = play("wait 0.1\n" + printPanelAndStore());
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "settings.json.damaged-1"));
    expectLines(run, {
                         textLine("Music/Value", "100%"),
                         textLine("Sound/Value", "100%"),
                         textLine("Language/Button/Value", "中文"),
                         textLine("ChargeMode/Button/Value", "按住"),
                         textLine("ReduceMotion/Button/Value", "关"),
                         textLine("WindowMode/Button/Value", "窗口"),
                         storeLine("MusicVolume", "null"),
                         storeLine("Language", "null"),
                         "{\"event\":\"audio\",\"music\":100,\"effects\":100}",
                     });
}

}  // namespace
}  // namespace cc::test
