// `--host jni` through the real binary: it starts a Java VM with the bridge classes built beside
// it and the Java stand-in as the app, plays the same round as with the desktop host, pays the
// double-coin video once, and names what is missing when the bridge classes are not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/BinaryRun.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

std::vector<std::string> eventLines(const BinaryOutput& run) {
    std::vector<std::string> out;
    for (const std::string& l : run.lines)
        if (l.rfind("{\"event\":", 0) == 0) out.push_back(l);
    return out;
}

BinaryOutput runWithHost(const std::string& host, const std::string& more = "") {
    ScratchDir data;
    return runBinary("--headless --host " + host + " --launch 1 --seed 1 --ads complete --data-dir '" +
                     data.path().string() + "' " + more);
}

TEST(HostJniRun, PlaysTheRoundTheDesktopHostPlays) {
    BinaryOutput desktop = runWithHost("desktop"), jni = runWithHost("jni");
    ASSERT_EQ(desktop.status, 0);
    ASSERT_EQ(jni.status, 0);
    ASSERT_EQ(eventLines(desktop).size(), 1u);
    EXPECT_EQ(eventLines(jni), eventLines(desktop));
}

TEST(HostJniRun, TheDoubleCoinVideoThroughTheJavaVmPaysOnce) {
    ScratchDir work;
    std::ofstream(work / "script.txt") << "wait 16\n"
                                          "click @ScoreEndGame.DoubleCoinCall\n"
                                          "wait 0.5\n"
                                          "print store COIN\n"
                                          "print store x2Coin\n";
    const std::string script = "--script '" + (work / "script.txt").string() + "'";
    BinaryOutput desktop = runWithHost("desktop", script), jni = runWithHost("jni", script);
    ASSERT_EQ(jni.status, 0);
    std::vector<std::string> lines = eventLines(jni);
    EXPECT_EQ(lines, eventLines(desktop));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], R"({"event":"store","key":"x2Coin","value":1})");
}

TEST(HostJniRun, WithoutTheBridgeClassesItSaysWhereItLooked) {
    ScratchDir bin;
    std::filesystem::copy_file(CRASHCOURSE_BINARY, bin / "crashcourse");
    const std::string command = "'" + (bin / "crashcourse").string() +
                                "' --headless --host jni --seconds 1 --content-dir '" CRASHCOURSE_CONTENT_DIR
                                "' --data-dir '" +
                                (bin / "data").string() + "' 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_TRUE(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += char(c);
    int status = ::pclose(out);
    EXPECT_EQ(WEXITSTATUS(status), 1) << text;
    EXPECT_NE(text.find("--host jni: the Java bridge classes are in neither " + (bin / "java").string() +
                        "/crashcourse-host.jar nor "),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace cc::test
