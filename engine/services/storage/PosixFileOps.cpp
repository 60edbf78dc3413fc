/*
 * Carries out FileOps with POSIX calls and turns errno into error codes, with an error category of
 * its own for the two refusals that are not system errors. Opening, reading and writing start
 * again when a signal interrupts them. readFile and syncDir close the descriptors they open, while
 * createFile hands its descriptor to the caller, who passes it to write and sync and must end with
 * close.
 */
#include "engine/services/storage/PosixFileOps.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace cc {

namespace {

// Must run before any other call that may change errno, which is why readFile takes the error
// before it closes the descriptor.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code resultOf(int returnValue) {
    return returnValue == 0 ? std::error_code{} : lastError();
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        // Close-on-exec keeps programs started by this process from inheriting the descriptor.
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// These three errors can mean that the flag or the call is not supported here; any other, such as
// EEXIST, is a real answer about the rename.
bool renameSupportsNoReplace(int error) {
    return error != EINVAL && error != ENOSYS && error != ENOTSUP;
}

// Starts at 1 because an error_code of value 0 counts as success.
enum FileOpsError { kNotARegularFile = 1, kFileTooLarge };

class FileOpsErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "crashcourse files"; }
    std::string message(int code) const override {
        if (code == kFileTooLarge)
            return "larger than " + std::to_string(maxReadableFileBytes / 1024) +
                   " KiB, the most a saved file may hold";
        return "not a regular file";
    }
};

// Error codes keep a pointer to their category and compare categories by address, so all of them
// must share this one long-lived object.
const FileOpsErrors& fileOpsErrors() {
    static const FileOpsErrors category;
    return category;
}

}  // namespace

std::error_code notARegularFile() { return {kNotARegularFile, fileOpsErrors()}; }

std::error_code fileTooLarge() { return {kFileTooLarge, fileOpsErrors()}; }

std::error_code PosixFileOps::makeDirs(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // create_directories accepts an existing folder, so this error points to something else
    // holding the name.
    if (error == std::errc::file_exists) return std::make_error_code(std::errc::not_a_directory);
    return error;
}

std::error_code PosixFileOps::readFile(const std::filesystem::path& file, std::string& contents) {
    // Non-blocking, so that a FIFO in the file's place cannot hold the game up; it is refused below.
    const int fd = openRetrying(file.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return lastError();
    struct stat status;
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is replaced meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return notARegularFile();
    }
    if (static_cast<std::size_t>(status.st_size) > maxReadableFileBytes) {
        ::close(fd);
        return fileTooLarge();
    }
    // Cleared only after the checks: a refused file leaves the caller's text as it was, whereas a
    // later read error can leave part of the file in it.
    contents.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::error_code error = lastError();
            ::close(fd);
            return error;
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
        // Checked after each read of at most 8 KiB, so contents passes the limit by no more than
        // one buffer.
        if (contents.size() > maxReadableFileBytes) {  // it grew while being read
            ::close(fd);
            return fileTooLarge();
        }
    }
    ::close(fd);  // everything has been read; closing a read-only file cannot lose anything
    return {};
}

std::error_code PosixFileOps::createFile(const std::filesystem::path& file, Handle& handle) {
    // O_EXCL makes a taken name fail with EEXIST instead of opening that file; writeFileAtomically
    // relies on this to pick another name. The umask may narrow the 0644 further.
    const int fd = openRetrying(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return lastError();
    handle = fd;
    return {};
}

std::error_code PosixFileOps::write(Handle handle, std::string_view data) {
    // One call may take only part: if 4096 of 10000 bytes are written, the next round offers the
    // other 5904. Empty data makes no call.
    while (!data.empty()) {
        const ssize_t written = ::write(handle, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code PosixFileOps::sync(Handle handle) {
    return resultOf(::fsync(handle));
}

std::error_code PosixFileOps::close(Handle handle) {
    // On Linux the descriptor is released even when close is interrupted, so EINTR is no failure.
    if (::close(handle) == 0 || errno == EINTR) return {};
    return lastError();
}

std::error_code PosixFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return resultOf(::rename(from.c_str(), to.c_str()));
}

std::error_code PosixFileOps::renameNoReplace(const std::filesystem::path& from,
                                              const std::filesystem::path& to) {
    // The kernel checks and renames in one step here, so nothing can appear at `to` in between, as
    // it could in the fallback below.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (renameSupportsNoReplace(errno)) return lastError();
    // A file system without RENAME_NOREPLACE: check first. Only this process writes the folder.
    struct stat existing;
    // lstat does not follow links, so even a symbolic link that leads nowhere counts as an
    // existing `to`.
    if (::lstat(to.c_str(), &existing) == 0) return std::make_error_code(std::errc::file_exists);
    return rename(from, to);
}

std::error_code PosixFileOps::syncDir(const std::filesystem::path& dir) {
    const int fd = openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return lastError();
    std::error_code error = resultOf(::fsync(fd));
    if (error == std::errc::invalid_argument) error.clear();
    ::close(fd);
    return error;
}

std::error_code PosixFileOps::remove(const std::filesystem::path& file) {
    // unlink does not remove folders here as std::filesystem::remove would, so an empty folder
    // with a matching name is not deleted.
    return resultOf(::unlink(file.c_str()));
}

std::error_code PosixFileOps::listDir(const std::filesystem::path& dir, std::vector<std::string>& names) {
    DIR* folder = ::opendir(dir.c_str());
    if (folder == nullptr) return lastError();
    // Cleared only once the folder is open; if opening fails, the caller's list stays as it was.
    names.clear();
    while (const dirent* entry = ::readdir(folder)) {
        // Copied, because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return {};
}

FileOps& posixFileOps() {
    static PosixFileOps instance;
    return instance;
}

} // namespace cc
