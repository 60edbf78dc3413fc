#pragma once
// Another program run by the game, started from a list of arguments (never through a shell): its
// standard output read line by line, its errors kept in a file of the caller's choosing.
//
//   ChildProcess child({"xdg-user-dir", "PICTURES"});
//   while (auto line = child.readLine()) ...
//   int status = child.wait();
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace cc {

class ChildProcess {
public:
    /// Starts `argv[0]` (looked up on PATH when it holds no slash) with its input from /dev/null,
    /// its errors into `errors` (or /dev/null when empty). Throws std::runtime_error naming the
    /// program when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& errors = {});
    /// Stops a child still running and waits for it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its output without the newline; nothing once it has closed its output.
    std::optional<std::string> readLine();
    /// Waits for it to end: its exit status, or 128 + the signal that ended it.
    int wait();
    /// Ends it at once (SIGKILL); safe from another thread than the one reading, until wait().
    void kill();

    /// Whether a program of that name can be started from PATH.
    static bool onPath(const std::string& program);
    /// Starts the program and lets it run on by itself (it is waited for on a thread of its own);
    /// false when it cannot be started.
    static bool launchDetached(const std::vector<std::string>& argv);

private:
    int pid_ = -1;
    int output_ = -1;
    std::string buffered_;
    std::mutex reaping_;  // guards status_: once it is set the child is reaped
    std::optional<int> status_;
};

}  // namespace cc
