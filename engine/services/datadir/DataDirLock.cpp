#include "engine/services/datadir/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace cc {

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // The lock is taken on the folder itself, so whatever stands in it (a folder, a link or a FIFO
    // named like a lock file) cannot make the guard fail or wait.
    fd_ = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = "cannot open '" + dataDir.string() + "' (" + std::strerror(errno) + ")";
        return;
    }
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::heldByAnother;
        problem_ = "another game is running on the data folder '" + dataDir.string() + "'";
    } else {
        problem_ = "cannot lock '" + dataDir.string() + "' (" + std::strerror(errno) + ")";
    }
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace cc
