#pragma once

#include "engine/services/storage/FileOps.h"

namespace cc {

// Where a writer stages the new content of `target`: "<target>.tmp-<process id>-<serial>", a name
// no other writer uses, so two processes writing the same file never touch each other's
// temporary file. A file left there by an interrupted write is never the target's content.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target, long processId, unsigned serial);

// Whether a folder entry is a temporary file of `target` (of any writer, or the plain
// "<target>.tmp" of earlier versions).
bool isTemporaryNameOf(const std::filesystem::path& target, const std::string& entryName);

// Removes the temporary files of `target` whose writer is no longer running: what interrupted
// writes left behind. Best effort: entries that cannot be removed (a folder of that name) stay.
void removeStaleTemporaries(FileOps& files, const std::filesystem::path& target);

struct AtomicWriteResult {
    std::error_code error;    // empty on success
    const char* step = "";    // the step that failed, e.g. "write the temporary file"

    explicit operator bool() const { return !error; }
};

// Replaces the whole content of `target` so that a crash at any moment leaves either its previous
// content or the new one: writes a temporary file of its own in the same folder, syncs it, renames
// it over the target and syncs the folder.
// A failure before the rename leaves the target untouched and removes the temporary file. A failure
// to sync the folder comes after the rename: the new content is in place but may not survive a crash.
AtomicWriteResult writeFileAtomically(FileOps& files, const std::filesystem::path& target,
                                      std::string_view contents);

// The names a file that is saved again and again is written under, worked out once: its folder
// and a temporary name of this process. Writing through it builds no path, unless the temporary
// name turns out to be taken and another is chosen.
struct AtomicWriteTarget {
    explicit AtomicWriteTarget(std::filesystem::path file);
    std::filesystem::path file, folder, temporary;
};

AtomicWriteResult writeFileAtomically(FileOps& files, AtomicWriteTarget& target, std::string_view contents);

} // namespace cc
