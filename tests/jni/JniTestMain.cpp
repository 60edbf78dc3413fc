// The JNI tests' main: starts the one Java VM of the process with -Xcheck:jni on the main thread,
// which stays attached as the game's thread is on a phone, and fails the run when the VM warned.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/scene/Log.h"
#include "engine/services/host/jni/JavaRuntime.h"

namespace cc::test {
namespace {

std::mutex gWarningsMutex;
std::string gWarnings;

void noteVmOutput(std::string_view text) {
    if (text.find("WARNING") == std::string_view::npos) return;
    const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
    std::lock_guard<std::mutex> lock(gWarningsMutex);
    gWarnings += std::string(running ? running->name() : "(between tests)") + ": " + std::string(text) + "\n";
}

// Every warning the VM printed, each after the name of the test that was running.
std::string javaWarnings() {
    std::lock_guard<std::mutex> lock(gWarningsMutex);
    return gWarnings;
}

}  // namespace
}  // namespace cc::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    cc::setStderrLogLevel(cc::LogLevel::Error);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    cc::setJavaOutputSink(cc::test::noteVmOutput);
    cc::startJavaRuntime({CRASHCOURSE_BRIDGE_JAR, {"-Xcheck:jni"}});
    int status = RUN_ALL_TESTS();
    if (std::string warnings = cc::test::javaWarnings(); !warnings.empty()) {
        std::fprintf(stderr, "the Java VM warned (-Xcheck:jni):\n%s", warnings.c_str());
        return 1;
    }
    return status;
}
