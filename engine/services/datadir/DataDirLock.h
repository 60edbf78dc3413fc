#pragma once

#include <filesystem>
#include <string>

namespace cc {

// One running game per data folder. Two games saving into one folder would each overwrite the
// other's progress with their own, so the second one must know it is second.
//
// The lock is an advisory lock on the folder itself, held while this object lives; no entry in the
// folder takes part, so nothing placed there can switch the guard off. The system drops it when the
// process ends in any way, so a crashed or killed game never leaves the folder locked.
class DataDirLock {
public:
    enum class State {
        held,           // this game owns the folder
        heldByAnother,  // another running game owns it
        unavailable,    // the folder cannot be made, opened or locked; see problem()
    };

    explicit DataDirLock(const std::filesystem::path& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::unavailable;
    std::string problem_;
};

}  // namespace cc
