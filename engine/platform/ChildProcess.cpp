/*
 * Spawns a program with its standard output connected to a pipe, and hands that output back line
 * by line through a buffer. The process number stays valid until wait() reaps the child and sets
 * status_; reaping_ guards that step so kill() can run from another thread. A caller normally
 * reads to the end and then waits, while the destructor kills first if the child has not been
 * reaped.
 */
#include "engine/platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace cc {

namespace {

// The pointers refer to the strings in argv, which must stay unchanged while they are used. The
// closing null marks the end of the list for the spawn call.
std::vector<char*> argvPointers(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& errors) {
    if (argv.empty()) throw std::runtime_error("no program to start");
    int pipeEnds[2];
    // Close-on-exec keeps the pipe ends out of other programs started meanwhile; a stray copy of
    // the write end would hold back the end of output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error(argv[0] + ": no pipe: " + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    const std::string errorPath = errors.empty() ? std::string("/dev/null") : errors.string();
    posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args = argvPointers(argv);
    // The error is returned as a number rather than through errno, hence strerror(failed) below.
    const int failed = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, read() would never report the end of output.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(argv[0] + ": cannot be started: " + std::strerror(failed));
    }
    output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    // Killing first keeps wait() from blocking on a child that would run on.
    kill();
    wait();
    if (output_ >= 0) close(output_);
}

// Serves lines from the buffer and reads more only when it holds no newline. A last line without a
// newline still counts: output "a\nb" gives "a", then "b", then nothing.
std::optional<std::string> ChildProcess::readLine() {
    for (;;) {
        const size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        char chunk[512];
        const ssize_t got = output_ < 0 ? 0 : read(output_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (buffered_.empty()) return std::nullopt;
            return std::exchange(buffered_, std::string());
        }
        buffered_.append(chunk, size_t(got));
    }
}

int ChildProcess::wait() {
    {
        std::lock_guard lock(reaping_);
        if (status_) return *status_;
    }
    // Waited for without reaping first, so that kill() from another thread meanwhile still names
    // this child and never a process that took its number.
    siginfo_t info{};
    while (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    // The child has already ended here, so the lock is held only briefly. Reaping and setting
    // status_ under one lock means kill() sees either an unreaped child or a set status.
    std::lock_guard lock(reaping_);
    int raw = 0;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    // An exit code of 3 gives 3; an end by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return *status_;
}

void ChildProcess::kill() {
    std::lock_guard lock(reaping_);
    if (!status_) ::kill(pid_, SIGKILL);
}

bool ChildProcess::onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // A name with a slash is refused because such names are not looked up on PATH.
    if (!path || program.empty() || program.find('/') != std::string::npos) return false;
    const std::string folders = path;
    // Running up to and including size() covers the last folder, which has no colon after it;
    // empty entries are skipped.
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool ChildProcess::launchDetached(const std::vector<std::string>& argv) {
    try {
        auto child = std::make_shared<ChildProcess>(argv);
        // The thread shares ownership, since the destructor would kill the program. Draining the
        // output keeps the program from blocking on a full pipe.
        std::thread([child] {
            while (child->readLine()) {
            }
            child->wait();
        }).detach();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace cc
