/*
 * Appends timestamped lines to a log file and moves it aside when it reaches its size limit. The
 * constructor opens the file, write() rotates when needed, and size_ tracks the length so that no
 * line has to query the disk. A null file_ means logging is off, and write() then returns
 * silently.
 */
#include "engine/services/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace cc {

namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &utc);
    return buf;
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
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        error_ = "the log '" + path_.string() + "' cannot be opened: " + std::strerror(errno);
        return;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size_t(size);
}

void LogFile::rotate() {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    // The rename replaces an earlier rotated file, so just one older log is kept.
    std::filesystem::rename(path_, rotatedPath(), ec);
    if (ec) std::filesystem::remove(path_, ec);  // never let the log grow without bound
    open();
}

void LogFile::write(LogLevel level, const std::string& text) {
    if (!file_) return;
    std::string line = timestamp() + " [" + logLevelName(level) + "] " + text + "\n";
    // With a limit of 100, a 20-byte line fits at size 80 but rotates at 81. An empty file takes a
    // line of any length, since rotating would gain no room.
    if (size_ > 0 && size_ + line.size() > limit_) {
        rotate();
        if (!file_) return;
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    // Flushing each line hands it to the system at once, so it outlives a crash of the program.
    std::fflush(file_);
    size_ += line.size();
}

}  // namespace cc
