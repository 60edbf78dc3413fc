/*
 * Keeps settings in memory as int or string values, loaded once on construction and written back
 * as a whole by save(). Setters only change memory and mark it unsaved. A file that cannot be read
 * or decoded is renamed aside so that a later save cannot overwrite it. If that fails, or the data
 * folder cannot be made, whyNotSaving_ is set and save() refuses to write.
 */
#include "engine/services/SettingsStore.h"

#include "engine/services/AtomicWrite.h"

#include <iostream>

namespace cc {

namespace {

// More damaged files than this in one folder means something else is wrong; stop inventing names.
constexpr int maxKeptDamagedFiles = 1000;

std::filesystem::path keptNameFor(const std::filesystem::path& file, int n) {
    auto kept = file;
    kept += ".damaged-" + std::to_string(n);
    return kept;
}

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

void SettingsStore::warnOnStderr(const std::string& line) {
    std::cerr << line << '\n';
}

SettingsStore::SettingsStore(std::filesystem::path dataDir, FileOps& files, WarningSink warn)
    : dir_(std::move(dataDir)), file_(dir_ / fileName), files_(&files), warn_(std::move(warn)) {
    load();
}

// A key that holds a string gives the fallback too, just like a missing key; text is not parsed as
// a number.
int SettingsStore::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

// True for a value of either type, so getInt or getString may still return its fallback for a key
// that exists.
bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    unsaved_ = true;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    unsaved_ = true;
}

void SettingsStore::deleteAll() {
    values_.clear();
    unsaved_ = true;
}

bool SettingsStore::save() {
    if (!whyNotSaving_.empty()) {
        warn_("settings: not saving " + quoted(file_) + ": " + whyNotSaving_);
        return false;
    }
    // A failure leaves unsaved_ as it was. That includes a failed folder sync, where the new
    // content is already in place but might not survive a crash.
    const auto result = writeFileAtomically(*files_, file_, encodeSettingsFile(values_));
    if (!result) {
        warn_("settings: could not save " + quoted(file_) + ": failed to " + result.step + " (" +
              result.error.message() + ")");
        return false;
    }
    unsaved_ = false;
    return true;
}

void SettingsStore::load() {
    if (auto error = files_->makeDirs(dir_)) {
        whyNotSaving_ = "the data folder " + quoted(dir_) + " cannot be used (" + error.message() + ")";
        warn_("settings: " + whyNotSaving_ + "; the game starts from defaults and will not save settings");
        return;
    }
    // What an interrupted save left behind was never acknowledged; the file itself is authoritative.
    removeStaleTemporaries(*files_, file_);

    std::string text;
    if (auto error = files_->readFile(file_, text)) {
        // No file yet is the normal first run: the values stay empty, nothing is warned about and
        // saving stays allowed.
        if (error == std::errc::no_such_file_or_directory) return;
        keepDamagedFileAside("it could not be read (" + error.message() + ")");
        return;
    }
    DecodedSettings decoded;
    try {
        decoded = decodeSettingsFile(text);
    } catch (const std::exception& error) {
        // The assignment did not happen, so decoded.values is still empty and the check below
        // treats the exception like any other damaged file.
        decoded.problem = error.what();
    }
    if (!decoded.values) {
        keepDamagedFileAside(decoded.problem);
        return;
    }
    values_ = std::move(*decoded.values);
}

void SettingsStore::keepDamagedFileAside(const std::string& problem) {
    const std::string damaged = "settings: " + quoted(file_) + " is damaged: " + problem;
    std::error_code error;
    // Takes the first free number: with .damaged-1 and .damaged-2 present, the file becomes
    // .damaged-3. The rename must not replace anything, or an earlier kept file would be lost. Any
    // error other than a taken name ends the search, as another number would not help.
    for (int n = 1; n <= maxKeptDamagedFiles; ++n) {
        const auto kept = keptNameFor(file_, n);
        error = files_->renameNoReplace(file_, kept);
        if (error == std::errc::file_exists) continue;
        if (error) break;
        files_->syncDir(dir_);  // best effort: if the rename is lost, the next run finds the file again
        warn_(damaged + "; kept it as " + quoted(kept) + " and started from defaults");
        return;
    }
    // Reached after a rename error or when all 1000 names are taken; `error` still holds the last
    // failure for the warning. Blocking saves keeps the damaged file from being overwritten with
    // defaults.
    whyNotSaving_ = "it is damaged and could not be kept aside";
    warn_(damaged + "; could not rename it aside (" + error.message() +
          "), so it stays in place, the game starts from defaults and will not save settings");
}

} // namespace cc
