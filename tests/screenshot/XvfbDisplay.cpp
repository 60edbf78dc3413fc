/*
 * Launches Xvfb and, on request, openbox as child processes, and stops them again in the
 * destructor. The constructor hands Xvfb the write end of a pipe, waits on the read end for the
 * display number and puts that display into DISPLAY. startWindowManager() depends on this, because
 * openbox finds its screen through the inherited environment. Failures come back as text, in
 * error_ or as the return value.
 */
#include "XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace cc::test {

namespace {

/// Reads the display number Xvfb writes once it accepts connections; empty after 10 s.
std::string readDisplayNumber(int fd) {
    std::string number;
    // Idle polls alone add to the wait: 100 quiet polls of 100 ms make up the 10 s. A newline ends
    // the number, so one that arrives in pieces, "1" and then "2\n", is joined to "12".
    for (int waited = 0; waited < 10000;) {
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, 100);
        if (r == 0) {
            waited += 100;
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        char buf[32];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, size_t(n));
        if (number.find('\n') != std::string::npos) break;
    }
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    return number;
}

}  // namespace

XvfbDisplay::XvfbDisplay(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // The read end is closed on exec, but Xvfb must inherit the write end, whose number it gets as
    // text.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::string fdText = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fdText, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, an Xvfb that exits early ends the read at once instead of
    // using up the timeout.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        error_ = std::string("Xvfb cannot be started (is the xvfb package installed?): ") + std::strerror(rc);
        return;
    }
    // Stored before the wait, so that the destructor also stops a server that did not report a
    // display.
    pid_ = pid;
    std::string number = readDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not report a display within 10 s";
        return;
    }
    display_ = ":" + number;
    if (const char* d = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = d;
    }
    setenv("DISPLAY", display_.c_str(), 1);
}

std::string XvfbDisplay::startWindowManager() {
    if (!ok()) return "no display to manage";
    char marker[] = "/tmp/cc-openbox-XXXXXX";
    int fd = mkstemp(marker);
    if (fd < 0) return std::string("mkstemp: ") + std::strerror(errno);
    close(fd);
    // mkstemp reserved a unique name; the file itself has to go, because its reappearance is the
    // signal that openbox is ready.
    unlink(marker);
    // openbox runs its --startup command once it manages the screen.
    std::string startup = std::string("touch ") + marker;
    std::vector<std::string> args{"openbox", "--sm-disable", "--startup", startup};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, "openbox", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::string("openbox cannot be started (is the openbox package installed?): ") + std::strerror(rc);
    windowManagerPid_ = pid;
    for (int waited = 0; waited < 10000; waited += 50) {
        if (access(marker, F_OK) == 0) {
            unlink(marker);
            return "";
        }
        usleep(50 * 1000);
    }
    return "openbox did not start within 10 s";
}

XvfbDisplay::~XvfbDisplay() {
    // The window manager goes first, while its X server still runs. waitpid reaps the child, so no
    // zombie stays behind.
    if (windowManagerPid_ > 0) {
        kill(windowManagerPid_, SIGTERM);
        int status = 0;
        waitpid(windowManagerPid_, &status, 0);
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    if (hadDisplay_) setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else unsetenv("DISPLAY");
}

}  // namespace cc::test
