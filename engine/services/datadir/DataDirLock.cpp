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
    const auto file = dataDir / fileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        problem_ = "cannot open '" + file.string() + "' (" + std::strerror(errno) + ")";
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
        problem_ = "cannot lock '" + file.string() + "' (" + std::strerror(errno) + ")";
    }
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace cc
