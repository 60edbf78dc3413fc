// The game's log through the real binary: what the game and its host bridge log goes to
// crashcourse.log in the data folder, not to the player's terminal; --log mirrors it to stderr; a
// warning the player must act on (a damaged save set aside) reaches stderr either way.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

TEST(GameLog, GoesToItsFileAndOnlyWarningsForThePlayerReachTheTerminalUnlessMirrored) {
    // The home screen asks for its ads at once; the bridge logs each request at error level.
    const std::string adRequest = "OnAdRequest------Type: ";
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "--log" : "default");
        ScratchDir data, work;
        std::ofstream(data.path() / "settings.json") << "{\"version\":1,\"values\":{\"COIN\":12";
        BinaryOutput run = runBinary(std::string("--headless --seconds 1 ") + (mirrored ? "--log " : "") + "--data-dir '" +
                                     data.path().string() + "' 2>'" + (work.path() / "stderr.txt").string() + "'");
        ASSERT_EQ(run.status, 0);
        EXPECT_TRUE(run.lines.empty()) << "stdout carries only round lines: " << run.lines.front();

        std::string log = readText(data.path() / "crashcourse.log");
        EXPECT_NE(log.find("[error] " + adRequest), std::string::npos) << log;
        EXPECT_NE(log.find("settings.json.damaged-1"), std::string::npos) << "the damaged save is in the log too";

        std::string terminal = readText(work.path() / "stderr.txt");
        EXPECT_NE(terminal.find("settings.json.damaged-1"), std::string::npos) << "the player is told: " << terminal;
        EXPECT_EQ(terminal.find(adRequest) != std::string::npos, mirrored) << terminal;
        if (!mirrored) {
            std::istringstream lines(terminal);
            for (std::string line; std::getline(lines, line);)
                EXPECT_NE(line.find("damaged"), std::string::npos) << "on the terminal: " << line;
        }
        EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.json.damaged-1")) << "the damaged save is kept";
    }
}

}  // namespace
}  // namespace cc::test
