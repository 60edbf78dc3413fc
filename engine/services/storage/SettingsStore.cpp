#include "engine/services/storage/SettingsStore.h"

#include "engine/services/storage/AtomicWrite.h"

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

std::filesystem::path backupOf(const std::filesystem::path& file) {
    auto backup = file;
    backup += SettingsStore::backupSuffix;
    return backup;
}

} // namespace

void SettingsStore::warnOnStderr(const std::string& line) {
    std::cerr << line << '\n';
}

SettingsStore::SettingsStore(std::filesystem::path dataDir, FileOps& files, WarningSink warn)
    : dir_(std::move(dataDir)),
      file_(dir_ / fileName),
      saveNames_(file_),
      backupNames_(backupOf(file_)),
      files_(&files),
      warn_(std::move(warn)) {
    load();
    prepareForPlay();
}

// A save in play writes into kept memory, and a key set for the first time in play takes an entry
// made ready here.
void SettingsStore::prepareForPlay() {
    constexpr size_t kFileBytes = 8192, kSpareKeys = 16, kKeyBytes = 48;
    encoded_.reserve(kFileBytes);
    SettingsValues made;
    for (size_t i = 0; i < kSpareKeys; ++i) made.emplace(std::to_string(i), 0);
    while (!made.empty()) {
        spareEntries_.push_back(made.extract(made.begin()));
        spareEntries_.back().key().reserve(kKeyBytes);
    }
}

template <class V>
void SettingsStore::put(std::string_view key, V&& value) {
    if (auto found = values_.find(key); found != values_.end()) {
        found->second = std::forward<V>(value);
    } else if (!spareEntries_.empty()) {
        auto entry = std::move(spareEntries_.back());
        spareEntries_.pop_back();
        entry.key().assign(key);
        entry.mapped() = std::forward<V>(value);
        values_.insert(std::move(entry));
    } else {
        values_.emplace(std::string(key), std::forward<V>(value));
    }
    unsaved_ = true;
}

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

void SettingsStore::reportTextsUnderNumberKeys(std::span<const char* const> numberKeys) const {
    for (std::string_view key : numberKeys) {
        const auto found = values_.find(key);
        if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) continue;
        warn_("settings: \"" + std::string(key) + "\" in " + quoted(file_) + " holds the text \"" +
              std::get<std::string>(found->second) + "\" where a number is kept; it starts from its default");
    }
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::setInt(std::string_view key, int value) { put(key, value); }

void SettingsStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

void SettingsStore::deleteAll() {
    values_.clear();
    unsaved_ = true;
}

bool SettingsStore::save() {
    if (!whyNotSaving_.empty()) {
        warn_("settings: not saving " + quoted(file_) + ": " + whyNotSaving_);
        return false;
    }
    encodeSettingsFile(values_, encoded_);
    const auto result = writeFileAtomically(*files_, saveNames_, encoded_);
    if (!result) {
        warn_("settings: could not save " + quoted(file_) + ": failed to " + result.step + " (" +
              result.error.message() + ")");
        return false;
    }
    unsaved_ = false;
    // The save itself is done; the backup only matters if the file is damaged later.
    if (const auto backup = writeFileAtomically(*files_, backupNames_, encoded_); !backup)
        warn_("settings: could not keep the backup " + quoted(backupNames_.file) + ": failed to " + backup.step + " (" +
              backup.error.message() + ")");
    return true;
}

std::optional<SettingsValues> SettingsStore::readSettings(const std::filesystem::path& file, std::string& problem) {
    std::string text;
    if (auto error = files_->readFile(file, text)) {
        problem = error == std::errc::no_such_file_or_directory ? "" : "it could not be read (" + error.message() + ")";
        return std::nullopt;
    }
    DecodedSettings decoded;
    try {
        decoded = decodeSettingsFile(text);
    } catch (const std::exception& error) {
        decoded.values.reset();
        decoded.problem = error.what();
    }
    problem = decoded.problem;
    for (const std::string& dropped : decoded.droppedKeys)
        warn_("settings: in " + quoted(file) + " " + dropped + "; that key starts from its default");
    return std::move(decoded.values);
}

void SettingsStore::load() {
    if (auto error = files_->makeDirs(dir_)) {
        whyNotSaving_ = "the data folder " + quoted(dir_) + " cannot be used (" + error.message() + ")";
        warn_("settings: " + whyNotSaving_ + "; the game starts from defaults and will not save settings");
        return;
    }
    // What an interrupted save left behind was never acknowledged; the file itself is authoritative.
    removeStaleTemporaries(*files_, file_);
    removeStaleTemporaries(*files_, backupNames_.file);

    std::string problem;
    if (auto values = readSettings(file_, problem)) {
        values_ = std::move(*values);
        return;
    }
    if (!problem.empty()) keepDamagedFileAside(problem);
}

void SettingsStore::keepDamagedFileAside(const std::string& problem) {
    const std::string damaged = "settings: " + quoted(file_) + " is damaged: " + problem;
    std::error_code error;
    for (int n = 1; n <= maxKeptDamagedFiles; ++n) {
        const auto kept = keptNameFor(file_, n);
        error = files_->renameNoReplace(file_, kept);
        if (error == std::errc::file_exists) continue;
        if (error) break;
        files_->syncDir(dir_);  // best effort: if the rename is lost, the next run finds the file again
        warn_(damaged + "; kept it as " + quoted(kept) + " and " + startFromBackup());
        return;
    }
    whyNotSaving_ = "it is damaged and could not be kept aside";
    warn_(damaged + "; could not rename it aside (" + error.message() + "), so it stays in place, the game " +
          startFromBackup() + " and will not save settings");
}

// The backup holds the last save that was written whole; it is read, never renamed or changed here.
std::string SettingsStore::startFromBackup() {
    std::string problem;
    if (auto values = readSettings(backupNames_.file, problem)) {
        values_ = std::move(*values);
        return "started from the backup " + quoted(backupNames_.file);
    }
    if (problem.empty()) return "started from defaults (there is no backup)";
    return "started from defaults (the backup " + quoted(backupNames_.file) + " cannot be used either: " + problem +
           ")";
}

} // namespace cc
