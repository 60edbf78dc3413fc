#include "engine/services/datadir/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace cc {

namespace {

// "2026-01-31 12:00:00 [info] " into `out`; returns its length.
size_t linePrefix(LogLevel level, char (&out)[64]) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    size_t n = std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &utc);
    int more = std::snprintf(out + n, sizeof out - n, " [%s] ", logLevelName(level));
    return n + size_t(std::max(more, 0));
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& dataDir, size_t limitBytes)
    : path_(dataDir / kFileName), limit_(limitBytes) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error_ = "the log cannot be written: the folder '" + dataDir.string() + "' cannot be made (" + ec.message() + ")";
        return;
    }
    open();
    if (file_ && size_ >= limit_) rotate();
}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

std::filesystem::path LogFile::rotatedPath() const {
    auto p = path_;
    p += ".1";
    return p;
}

void LogFile::open() {
    // Opened without waiting, so that a FIFO or device in the log's place cannot hold the game up;
    // anything but a regular file is refused.
    int fd;
    do {
        fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error_ = "the log '" + path_.string() + "' cannot be opened: " + std::strerror(errno);
        return;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        error_ = "the log '" + path_.string() + "' is not a regular file; the game runs without a log";
        return;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);  // a regular file: writes may wait for the disk again
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        error_ = "the log '" + path_.string() + "' cannot be opened: " + std::strerror(errno);
        ::close(fd);
        return;
    }
    size_ = size_t(status.st_size);
}

void LogFile::rotate() {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(path_, rotatedPath(), ec);
    if (ec) std::filesystem::remove(path_, ec);  // never let the log grow without bound
    open();
}

void LogFile::write(LogLevel level, std::string_view text) {
    if (!file_) return;
    // Written in pieces rather than joined into one text, so logging during a round costs no memory.
    char prefix[64];
    size_t prefixSize = linePrefix(level, prefix);
    size_t lineSize = prefixSize + text.size() + 1;
    if (size_ > 0 && size_ + lineSize > limit_) {
        rotate();
        if (!file_) return;
    }
    std::fwrite(prefix, 1, prefixSize, file_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
    size_ += lineSize;
}

}  // namespace cc
