#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace cc {

// The few file operations the settings store needs, behind one interface so that tests can make
// any single operation fail or stop the program at it (see FaultInjectingFileOps).
//
// Every operation reports failure through its returned error code (empty on success) and never
// throws on an I/O error. A handle is valid from a successful createFile until its close, which
// releases it even when close reports an error.
class FileOps {
public:
    using Handle = int;

    virtual ~FileOps() = default;

    // Creates the folder and any missing parents; an existing folder is not an error.
    virtual std::error_code makeDirs(const std::filesystem::path& dir) = 0;

    // The whole content of a file. A missing file reports std::errc::no_such_file_or_directory;
    // anything but a regular file (a folder, a FIFO, a device) reports notARegularFile() without
    // waiting for it, and a file over maxReadableFileBytes reports fileTooLarge() without reading it.
    virtual std::error_code readFile(const std::filesystem::path& file, std::string& contents) = 0;

    // Creates a new file for writing. A name that is taken reports std::errc::file_exists.
    virtual std::error_code createFile(const std::filesystem::path& file, Handle& handle) = 0;

    // Writes all of data (short writes are continued, not reported).
    virtual std::error_code write(Handle handle, std::string_view data) = 0;

    // Returns once the file's data has reached the disk.
    virtual std::error_code sync(Handle handle) = 0;

    virtual std::error_code close(Handle handle) = 0;

    // Atomically replaces `to` by `from` (both in the same folder).
    virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    // Like rename, but reports std::errc::file_exists instead of replacing an existing `to`.
    virtual std::error_code renameNoReplace(const std::filesystem::path& from,
                                            const std::filesystem::path& to) = 0;

    // Returns once the folder's entries (names created, removed or renamed in it) have reached the disk.
    virtual std::error_code syncDir(const std::filesystem::path& dir) = 0;

    virtual std::error_code remove(const std::filesystem::path& file) = 0;

    // The names of the entries of a folder (not "." and "..").
    virtual std::error_code listDir(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;
};

// The most a file the game keeps (settings, window place, achievements) may hold: each is a few
// kilobytes, so anything this big is not one of them.
inline constexpr std::size_t maxReadableFileBytes = 1 << 20;

// The error of reading something that is not a regular file.
std::error_code notARegularFile();
// The error of reading a file over maxReadableFileBytes.
std::error_code fileTooLarge();

} // namespace cc
