#pragma once
// Runs a step in a child process, for steps that may wait for ever when the fault under test is back
// (opening a FIFO nobody reads): the test fails instead of hanging.
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace cc::test {

/// True when `step` returned true in a child process within `seconds`; a child still waiting then
/// is killed.
inline bool finishesWithin(double seconds, const std::function<bool()>& step) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(step() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

}  // namespace cc::test
