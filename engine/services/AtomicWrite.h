#pragma once

#include "engine/services/FileOps.h"

namespace cc {

// Where writeFileAtomically stages the new content of `target`. A file left there by an interrupted
// write is never the target's content: readers ignore it and it may be removed.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

struct AtomicWriteResult {
    std::error_code error;    // empty on success
    const char* step = "";    // the step that failed, e.g. "write the temporary file"

    explicit operator bool() const { return !error; }
};

// Replaces the whole content of `target` so that a crash at any moment leaves either its previous
// content or the new one: writes a temporary file in the same folder, syncs it, renames it over the
// target and syncs the folder.
// A failure before the rename leaves the target untouched and removes the temporary file. A failure
// to sync the folder comes after the rename: the new content is in place but may not survive a crash.
AtomicWriteResult writeFileAtomically(FileOps& files, const std::filesystem::path& target,
                                      std::string_view contents);

} // namespace cc
