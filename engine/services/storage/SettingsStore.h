#pragma once

#include "engine/services/storage/AtomicWrite.h"
#include "engine/services/storage/FileOps.h"
#include "engine/services/storage/PosixFileOps.h"
#include "engine/services/storage/SettingsFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

// The game's persistent map from text keys to integers or texts, kept in `settings.json` in the data
// folder, with a copy of the last good save beside it in `settings.json.backup`.
//
// A key holds one kind of value; setting the other kind replaces it. A get never fails: an absent key,
// or a key holding the other kind, yields the default. A set
// or a delete changes memory only; save() writes every key at once, so that a crash at any moment
// leaves either the previous save or this one, and then writes the same into the backup.
//
// Opening creates the data folder if needed; a data folder that cannot be made or used (a file of
// that name, no permission) is reported, and the store starts empty and never saves. A missing file is
// an empty store. A file that cannot be read for any reason (not a regular file, too large, not JSON,
// nested beyond reason, bad checksum, unknown format version) is never overwritten: it is renamed
// aside to `settings.json.damaged-N` (the first N not taken), a warning names it and what was wrong,
// and the store starts from the backup when that is sound (saying so), or else empty. If it cannot be
// renamed aside, the store still starts but refuses to save, so the damaged file stays where it is.
// A value that is neither an integer nor a text in a file whose checksum holds (a fraction, a
// boolean, a number out of range) is reported by key and only that key is dropped. Temporary files
// that writers which are no longer running left behind are removed.
class SettingsStore {
public:
    using WarningSink = std::function<void(const std::string& line)>;

    static constexpr std::string_view fileName = "settings.json";
    static constexpr std::string_view backupSuffix = ".backup";

    // Writes the line to stderr.
    static void warnOnStderr(const std::string& line);

    explicit SettingsStore(std::filesystem::path dataDir, FileOps& files = posixFileOps(),
                           WarningSink warn = warnOnStderr);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    SettingsStore(SettingsStore&&) = default;
    SettingsStore& operator=(SettingsStore&&) = default;

    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool hasKey(std::string_view key) const;
    // Warns of each of `numberKeys` that holds a text: the game reads a number there, so that key
    // alone reads as its default (what a hand-edited "COIN":"12" costs).
    void reportTextsUnderNumberKeys(std::span<const char* const> numberKeys) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void deleteAll();

    // Writes the whole store. On failure returns false, logs why, and leaves memory as it was and the
    // previous file in place (except when only the final folder sync failed: the new file is then in
    // place but may not survive a power cut). Errors are never thrown; exceptions thrown by `files`
    // (a test's simulated crash) pass through.
    bool save();

    // Whether a set or delete happened since the last successful save (or the load).
    bool hasUnsavedChanges() const { return unsaved_; }

    const std::filesystem::path& filePath() const { return file_; }
    const std::filesystem::path& backupPath() const { return backupNames_.file; }

private:
    void load();
    void prepareForPlay();
    // The file's values, or nothing with `problem` saying why it cannot be used.
    std::optional<SettingsValues> readSettings(const std::filesystem::path& file, std::string& problem);
    // What is kept aside of a damaged file, and where the store starts from instead.
    void keepDamagedFileAside(const std::string& problem);
    std::string startFromBackup();
    template <class V>
    void put(std::string_view key, V&& value);

    std::filesystem::path dir_;
    std::filesystem::path file_;
    AtomicWriteTarget saveNames_;
    AtomicWriteTarget backupNames_;
    FileOps* files_;
    WarningSink warn_;
    SettingsValues values_;
    std::string encoded_;  // the file being saved, its memory kept from one save to the next
    std::vector<SettingsValues::node_type> spareEntries_;  // entries ready for keys new in play
    std::string whyNotSaving_;  // empty while saves are allowed
    bool unsaved_ = false;
};

} // namespace cc
