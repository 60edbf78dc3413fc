/*
 * Replaces a file by staging the new content beside it and renaming it over the target, reporting
 * which step failed. Temporary names carry a process id and a serial, and the same layout is
 * parsed back to tell which leftovers belong to a target and whether their writer still runs. The
 * order create, write, sync, close, rename, sync folder matters: the content must be on disk
 * before the rename puts it under the target's name.
 */
#include "engine/services/storage/AtomicWrite.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <unistd.h>

namespace cc {

namespace {

// Names tried before giving up when every one is taken (by files no writer removed).
constexpr unsigned maxTemporaryNameTries = 100;

std::filesystem::path folderOf(const std::filesystem::path& file) {
    // A bare name such as "a.json" has an empty parent path, which cannot be opened as a folder.
    const auto folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string temporaryPrefixOf(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp";
}

unsigned nextSerial() {
    // Atomic, so threads of one process get different serials too.
    static std::atomic<unsigned> serial{0};
    return ++serial;
}

bool processIsRunning(long processId) {
    // kill takes 0 and negative ids as process groups, so they are turned away first; the upper
    // bound keeps the cast to pid_t from changing the value.
    if (processId <= 0 || processId > 0x3fffffff) return false;
    // Signal 0 sends nothing and only tests for the process; EPERM means it exists but may not be
    // signalled.
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
}

// The writer's process id in "<target>.tmp-<id>-<serial>"; 0 for the plain "<target>.tmp" or a
// name that carries none.
long writerOf(std::string_view suffix) {
    if (suffix.size() < 2 || suffix[0] != '-') return 0;
    long processId = 0;
    const auto [end, error] = std::from_chars(suffix.data() + 1, suffix.data() + suffix.size(), processId);
    // The id must end at a second dash: "-412-7" gives 412, while "-412" and "-x-7" give 0.
    if (error != std::errc{} || end == suffix.data() + suffix.size() || *end != '-') return 0;
    return processId;
}

// Cleans up after a failed step and passes that failure on; errors of the cleanup itself are
// dropped.
AtomicWriteResult abandon(FileOps& files, FileOps::Handle handle, const std::filesystem::path& temporary,
                          AtomicWriteResult failure) {
    files.close(handle);
    files.remove(temporary);
    return failure;
}

} // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target, long processId, unsigned serial) {
    auto temporary = target;
    temporary += ".tmp-" + std::to_string(processId) + "-" + std::to_string(serial);
    return temporary;
}

bool isTemporaryNameOf(const std::filesystem::path& target, const std::string& entryName) {
    const std::string prefix = temporaryPrefixOf(target);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    if (entryName.rfind(prefix, 0) != 0) return false;
    const std::string_view suffix = std::string_view(entryName).substr(prefix.size());
    return suffix.empty() || writerOf(suffix) != 0;
}

void removeStaleTemporaries(FileOps& files, const std::filesystem::path& target) {
    std::vector<std::string> names;
    if (files.listDir(folderOf(target), names)) return;
    const std::size_t prefixSize = temporaryPrefixOf(target).size();
    for (const std::string& name : names) {
        if (!isTemporaryNameOf(target, name)) continue;
        // The plain ".tmp" name has writer 0, which counts as not running, so it is removed too.
        // Files of this process are kept.
        if (processIsRunning(writerOf(std::string_view(name).substr(prefixSize)))) continue;
        files.remove(folderOf(target) / name);
    }
}

// folder and temporary are built from the member, since f has been moved from; this needs file to
// be declared first.
AtomicWriteTarget::AtomicWriteTarget(std::filesystem::path f)
    : file(std::move(f)), folder(folderOf(file)), temporary(temporaryPathFor(file, long(::getpid()), nextSerial())) {}

AtomicWriteResult writeFileAtomically(FileOps& files, const std::filesystem::path& target,
                                      std::string_view contents) {
    AtomicWriteTarget names(target);
    return writeFileAtomically(files, names, contents);
}

AtomicWriteResult writeFileAtomically(FileOps& files, AtomicWriteTarget& target, std::string_view contents) {
    // A reference, so a name chosen in the loop below reaches the later steps and stays in the
    // target for its next write.
    const std::filesystem::path& temporary = target.temporary;
    FileOps::Handle handle{};
    std::error_code created = files.createFile(temporary, handle);
    // Only a taken name is retried; the first attempt counts, so at most 100 names are tried.
    for (unsigned tries = 1; created == std::errc::file_exists && tries < maxTemporaryNameTries; ++tries) {
        target.temporary = temporaryPathFor(target.file, long(::getpid()), nextSerial());
        created = files.createFile(temporary, handle);
    }
    if (created) return {created, "create the temporary file"};
    if (auto error = files.write(handle, contents)) {
        return abandon(files, handle, temporary, {error, "write the temporary file"});
    }
    if (auto error = files.sync(handle)) {
        return abandon(files, handle, temporary, {error, "sync the temporary file"});
    }
    // A failed close still releases the handle, so abandon, which would close it again, is not
    // used here.
    if (auto error = files.close(handle)) {
        files.remove(temporary);
        return {error, "close the temporary file"};
    }
    if (auto error = files.rename(temporary, target.file)) {
        files.remove(temporary);
        return {error, "rename the temporary file into place"};
    }
    if (auto error = files.syncDir(target.folder)) return {error, "sync the folder"};
    return {};
}

} // namespace cc
