// Values the command line and a script may carry are checked before the game runs: a value out of
// its flag's range is refused with exit status 2 and one line naming the flag, the range and what
// was given, with bytes that cannot be printed escaped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

using testing::HasSubstr;

// Writes the bad scripts once, then runs the binary once per row of a table and checks exit
// status, stderr and stdout. The checks are EXPECTs, so one failing row does not hide the rows
// after it.
TEST(FlagCheck, OutOfRangeValuesAreRefusedNamingTheFlagAndTheRange) {
    // Two folders, so that what the game keeps under --data-dir stays apart from the scripts and
    // the captured stderr.
    ScratchDir data, work;
    std::ofstream(work / "wait-inf.txt") << "wait inf\n";
    std::ofstream(work / "wait-nan.txt") << "wait 1\nwait nan\n";
    // The expected text quotes only the first word, up to the blank before "now", with both
    // control bytes written out as \x1b and \x07.
    std::ofstream(work / "control.txt") << "\x1b[31mboom\x07 now\n";
    // Each ratio is both the file's suffix and its value: "2" gives launch-2 holding "launch 2".
    // 1e308 is finite as a double but too large for a float.
    for (const char* ratio : {"nan", "2", "inf", "1e308"})
        std::ofstream(work / ("launch-" + std::string(ratio))) << "launch " << ratio << "\n";
    for (const char* seconds : {"nan", "inf"})
        std::ofstream(work / ("await-" + std::string(seconds))) << "await X " << seconds << "\n";
    // The length is explicit because a plain C string would end at the NUL and leave only "wait
    // 1". The 17 bytes are 6 for "wait 1", 1 for the NUL, 9 for " launch 5" and 1 for the newline.
    std::ofstream(work / "nul.txt") << std::string("wait 1\0 launch 5\n", 17);
    // Quoted for the shell, which joins '/folder'/nul.txt into one argument. A row that needs a
    // blank inside the argument does its own quoting.
    const std::string dir = "'" + work.path().string() + "'";
    struct Case {
        // Shell text, not a split argument list: quotes and $(printf ...) in it are worked out by
        // the shell.
        std::string args;
        // Only a part of stderr, so script messages can start at the file name and leave out the
        // scratch folder.
        std::string message;
    };
    // --pose is expected to fail with two different ranges: -1 against 0 to 2147483647, and 10000
    // against 0 to 3. Raw strings keep \x1b as four visible characters, which is the escaped form
    // expected on stderr.
    const Case cases[] = {
        {"--launch nan", R"(--launch needs a number from 0 to 1, got "nan")"},
        {"--launch 2", R"(--launch needs a number from 0 to 1, got "2")"},
        {"--launch -1", R"(--launch needs a number from 0 to 1, got "-1")"},
        {"--launch inf", R"(--launch needs a number from 0 to 1, got "inf")"},
        {"--seconds -1", R"(--seconds needs a number from 0 to 86400, got "-1")"},
        {"--seconds nan", R"(--seconds needs a number from 0 to 86400, got "nan")"},
        {"--seconds 1e308", R"(--seconds needs a number from 0 to 86400, got "1e308")"},
        {"--seed -1", R"(--seed needs a whole number from 0 to 4294967295, got "-1")"},
        {"--fps 0", R"(--fps needs a whole number from 1 to 1000, got "0")"},
        {"--pose -1", R"(--pose needs a whole number from 0 to 2147483647, got "-1")"},
        {"--pose 10000 --launch 1", R"(--pose needs a whole number from 0 to 3, got "10000")"},
        {"--script " + dir, "--script needs a file, not a folder, got \"" + work.path().string() + "\""},
        {"--script " + dir + "/wait-inf.txt", "wait-inf.txt:1: wait needs SECONDS from 0 to 86400"},
        {"--script " + dir + "/wait-nan.txt", "wait-nan.txt:2: wait needs SECONDS from 0 to 86400"},
        {"--script " + dir + "/control.txt", R"(control.txt:1: unknown command "\x1b[31mboom\x07")"},
        {"--script " + dir + "/launch-nan", "launch-nan:1: launch needs RATIO from 0 to 1"},
        {"--script " + dir + "/launch-2", "launch-2:1: launch needs RATIO from 0 to 1"},
        {"--script " + dir + "/launch-inf", "launch-inf:1: launch needs RATIO from 0 to 1"},
        {"--script " + dir + "/launch-1e308", "launch-1e308:1: launch needs RATIO from 0 to 1"},
        {"--script " + dir + "/await-nan", "await-nan:1: await needs NAME SECONDS, more than 0 and at most 86400"},
        {"--script " + dir + "/await-inf", "await-inf:1: await needs NAME SECONDS, more than 0 and at most 86400"},
        {"--script " + dir + "/nul.txt", "nul.txt:1: wait line holds a NUL byte"},
        {"--script /dev/null", R"(--script needs a regular file, not a device, pipe or socket, got "/dev/null")"},
        {"--script ' " + work.path().string() + "/nul.txt'",
         "--script needs a value without leading or trailing blanks"},
        {"--data-dir ''", R"(--data-dir needs a value that is not empty, got "")"},
        {"--scene ''", R"(--scene needs a value that is not empty, got "")"},
        {"--channel ''", R"(--channel needs a value that is not empty, got "")"},
        {"--screenshot ''", R"(--screenshot needs a value that is not empty, got "")"},
        {"--vehicle ' 吉普SUV'", "--vehicle needs a value without leading or trailing blanks"},
        {"--map ' 1'", R"(--map needs a whole number from -2147483648 to 2147483647, got " 1")"},
        {"--seed '1 '", R"(--seed needs a whole number from 0 to 4294967295, got "1 ")"},
        {"--scene ../../etc/passwd", R"(--scene needs a name of letters, digits, '_' and '-', got "../../etc/passwd")"},
        {"--channel xiaomi/../x", R"(--channel needs a name of letters, digits, '_' and '-', got "xiaomi/../x")"},
        {"--content-dir " + dir, "--content-dir needs a folder holding the game's content (scenes/Home.json), got \"" +
                                     work.path().string() + "\""},
        {"--x$(printf '\\033')", R"(unknown flag --x\x1b)"},
        {"--clip " + dir + "/control.txt --out " + dir + "/c.png", "--out needs a file name ending in .gif or .webp"},
        {"--clip " + dir + "/control.txt", "--clip needs --out FILE.gif or FILE.webp"},
        {"--size 1920x1080", R"(--size needs WIDTHxHEIGHT from 16x16 to 1280x720, got "1920x1080")"},
        {"--size 640", R"(--size needs WIDTHxHEIGHT from 16x16 to 1280x720, got "640")"},
        {"--size 640x360x2", R"(--size needs WIDTHxHEIGHT from 16x16 to 1280x720, got "640x360x2")"},
        {"--speed 2", R"(--speed needs a number from 0.05 to 1, got "2")"},
        {"--from 2 --to 1", "--to needs a time after --from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The good --data-dir comes after the row's own flags, so the row with an empty one must
        // be refused even though a valid one follows. The redirection truncates stderr.txt on each
        // run, so no message is left over from the row before.
        BinaryOutput run = runBinary("--headless " + c.args + " --data-dir '" + data.path().string() + "' 2>" + dir +
                                     "/stderr.txt");
        std::ifstream in(work / "stderr.txt");
        std::stringstream errors;
        // If stderr is empty this inserts nothing, and the message check below fails on an empty
        // string.
        errors << in.rdbuf();
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(errors.str(), HasSubstr(c.message));
        EXPECT_TRUE(run.lines.empty()) << "nothing was played";
    }
}

}  // namespace
}  // namespace cc::test
