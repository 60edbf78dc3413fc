#pragma once

#include "engine/services/storage/FileOps.h"

namespace cc {

// FileOps on the real file system through POSIX calls. Stateless: one instance serves everyone.
class PosixFileOps final : public FileOps {
public:
    std::error_code makeDirs(const std::filesystem::path& dir) override;
    std::error_code readFile(const std::filesystem::path& file, std::string& contents) override;
    std::error_code createFile(const std::filesystem::path& file, Handle& handle) override;
    std::error_code write(Handle handle, std::string_view data) override;
    std::error_code sync(Handle handle) override;
    std::error_code close(Handle handle) override;
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code renameNoReplace(const std::filesystem::path& from,
                                    const std::filesystem::path& to) override;
    // A file system that cannot sync a folder at all (it answers EINVAL) counts as success.
    std::error_code syncDir(const std::filesystem::path& dir) override;
    std::error_code remove(const std::filesystem::path& file) override;
    std::error_code listDir(const std::filesystem::path& dir, std::vector<std::string>& names) override;
};

// The process-wide instance, for callers that have no reason to pass their own.
FileOps& posixFileOps();

} // namespace cc
