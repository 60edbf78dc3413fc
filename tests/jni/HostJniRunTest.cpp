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

struct Refusal {
    int status = -1;
    std::string text;  // stdout and stderr
};

/// Runs `binary` with --host jni, `environment` set before it: its exit status and all it said.
Refusal refusedRun(const std::string& environment, const std::filesystem::path& binary, const ScratchDir& data) {
    const std::string command = environment + " '" + binary.string() + "' --headless --host jni --seconds 1" +
                                " --content-dir '" CRASHCOURSE_CONTENT_DIR "' --data-dir '" + data.path().string() +
                                "' 2>&1";
    Refusal r;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return r;
    for (int c; (c = std::fgetc(out)) != EOF;) r.text += char(c);
    int status = ::pclose(out);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(HostJniRun, WithoutTheBridgeClassesOrAJavaVmItSaysWhatIsMissing) {
    ScratchDir bin, data;
    std::filesystem::copy_file(CRASHCOURSE_BINARY, bin / "crashcourse");
    Refusal noClasses = refusedRun("", bin / "crashcourse", data);
    EXPECT_EQ(noClasses.status, 1) << noClasses.text;
    EXPECT_NE(noClasses.text.find("--host jni: the Java bridge classes are in neither " + (bin / "java").string() +
                                  "/crashcourse-host.jar nor "),
              std::string::npos)
        << noClasses.text;

    // JAVA_HOME names the one Java to use; a folder without a VM in it is refused, not passed over.
    Refusal noVm = refusedRun("JAVA_HOME='" + bin.path().string() + "'", CRASHCOURSE_BINARY, data);
    EXPECT_EQ(noVm.status, 1) << noVm.text;
    EXPECT_NE(noVm.text.find("no Java VM: cannot load libjvm.so (install openjdk-17-jre-headless, or set JAVA_HOME); "
                             "tried:\n  " +
                             bin.path().string() + "/lib/server/libjvm.so: "),
              std::string::npos)
        << noVm.text;
}

}  // namespace
}  // namespace cc::test
