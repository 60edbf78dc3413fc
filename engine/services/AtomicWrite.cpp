/*
 * Replaces a file by staging the new content beside it and renaming that over the target. The
 * order matters: the data is synced before the rename, so the target's name never points at
 * content that has not been flushed, and the folder is synced last to make the rename itself
 * durable. The first failing step ends the write and is named in the result.
 */
#include "engine/services/AtomicWrite.h"

namespace cc {

namespace {

// A bare file name has an empty parent path, which stands for the current folder.
std::filesystem::path folderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

AtomicWriteResult abandon(FileOps& files, FileOps::Handle handle, const std::filesystem::path& temporary,
                          AtomicWriteResult failure) {
    files.close(handle);
    files.remove(temporary);
    return failure;
}

} // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    auto temporary = target;
    temporary += ".tmp";
    return temporary;
}

AtomicWriteResult writeFileAtomically(FileOps& files, const std::filesystem::path& target,
                                      std::string_view contents) {
    const auto temporary = temporaryPathFor(target);
    FileOps::Handle handle{};
    if (auto error = files.createFile(temporary, handle)) return {error, "create the temporary file"};
    if (auto error = files.write(handle, contents)) {
        return abandon(files, handle, temporary, {error, "write the temporary file"});
    }
    if (auto error = files.sync(handle)) {
        return abandon(files, handle, temporary, {error, "sync the temporary file"});
    }
    // The handle has already been given to close, so abandon(), which would close it again, is not
    // used.
    if (auto error = files.close(handle)) {
        files.remove(temporary);
        return {error, "close the temporary file"};
    }
    if (auto error = files.rename(temporary, target)) {
        files.remove(temporary);
        return {error, "rename the temporary file into place"};
    }
    if (auto error = files.syncDir(folderOf(target))) return {error, "sync the folder"};
    return {};
}

} // namespace cc
