#pragma once
// The game's log on disk: `crashcourse.log` in the data folder, one timestamped line per entry.
// It stays bounded: once the file would grow past its limit it is renamed to `crashcourse.log.1`
// (replacing the older one) and a fresh file is started, so the two together never hold much more
// than twice the limit. Every line is flushed as it is written, so a crash loses nothing logged.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/scene/Log.h"

namespace cc {

class LogFile {
public:
    static constexpr const char* kFileName = "crashcourse.log";
    static constexpr size_t kDefaultLimitBytes = 512 * 1024;

    /// Opens (appending) the log in `dataDir`, creating the folder if needed. If it cannot be
    /// opened, `ok()` is false, `error()` says why and lines written are dropped.
    explicit LogFile(const std::filesystem::path& dataDir, size_t limitBytes = kDefaultLimitBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void write(LogLevel level, std::string_view text);

    bool ok() const { return file_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    /// The previous file, kept after a rotation.
    std::filesystem::path rotatedPath() const;

private:
    void open();
    void rotate();

    std::filesystem::path path_;
    size_t limit_;
    size_t size_ = 0;
    std::FILE* file_ = nullptr;
    std::string error_;
};

}  // namespace cc
