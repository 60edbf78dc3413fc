/*
 * Keeps achievement progress in a table in memory and mirrors it to a JSON file. The constructor
 * loads that file; reportProgress then updates the table, saves it, announces a first completion
 * and calls back, in that order. Whether save writes depends on file_ and mayOverwriteFile_: it
 * does nothing without a data folder, or after load met a folder or file it could neither use nor
 * move aside. Trouble with the file goes to warn and does not turn a report into a failure.
 */
#include "engine/services/achievements/DesktopAchievementService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/JsonDocument.h"
#include "engine/scene/Log.h"
#include "engine/services/storage/AtomicWrite.h"

namespace cc {

namespace {

// decode accepts this number only, so raising it makes existing files count as damaged: they are
// set aside and the table starts empty.
constexpr int kFormatVersion = 1;
constexpr int kMaxKeptDamagedFiles = 1000;

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The table in a file's text, or a description of what is wrong with it.
std::optional<std::map<std::string, DesktopAchievementService::Record, std::less<>>> decode(const std::string& text,
                                                                                             std::string& problem) {
    JsonDocument read = readJsonDocument(text);
    if (!read.value) {
        problem = read.where();
        return std::nullopt;
    }
    const nlohmann::json& doc = *read.value;
    if (!doc.is_object() || !doc.contains("version") || doc["version"] != kFormatVersion) {
        problem = "expected format version " + std::to_string(kFormatVersion);
        return std::nullopt;
    }
    if (!doc.contains("achievements") || !doc["achievements"].is_object()) {
        problem = "/achievements: expected an object";
        return std::nullopt;
    }
    // Filled locally and returned only when complete, so one bad record rejects the whole file and
    // table_ is never left half loaded.
    std::map<std::string, DesktopAchievementService::Record, std::less<>> table;
    for (const auto& [id, value] : doc["achievements"].items()) {
        if (!value.is_object() || !value.contains("progress") || !value["progress"].is_number() ||
            !value.contains("completed") || !value["completed"].is_boolean()) {
            problem = "/achievements/" + id + ": expected {\"progress\": number, \"completed\": bool}";
            return std::nullopt;
        }
        table[id] = {value["progress"].get<double>(), value["completed"].get<bool>()};
    }
    return table;
}

}  // namespace

void DesktopAchievementService::noticeInLog(const AchievementEntry& completed) {
    logInfo("Achievement unlocked: " + (completed.title.empty() ? completed.id : completed.title) + " (" +
            completed.id + ")");
}

// files is kept as a pointer, so it must outlive the service. warn_ is set before load runs,
// because load may already need it.
DesktopAchievementService::DesktopAchievementService(AchievementCatalog catalog,
                                                     std::optional<std::filesystem::path> dataDir, FileOps& files,
                                                     WarningSink warn)
    : catalog_(std::move(catalog)), files_(&files), warn_(std::move(warn)) {
    if (dataDir) file_ = *dataDir / fileName;
    load();
}

void DesktopAchievementService::warn(const std::string& line) const {
    if (warn_) warn_(line);
    else logWarning(line);
}

void DesktopAchievementService::reportProgress(const std::string& id, double percent, Completion done) {
    const AchievementEntry* entry = catalog_.find(id);
    if (!entry) {
        // A fault of the game's own reports, not of the player's files: the log is enough.
        logWarning("achievements: refused a report for \"" + id + "\", which is not in the catalog");
        if (done) done(false);
        return;
    }
    // The first report creates a record at 0 percent. A report of 0 therefore makes record return
    // a value, though nothing is saved until progress rises.
    Record& r = table_[id];
    double clamped = std::clamp(percent, 0.0, 100.0);
    bool changed = false;
    // Only a rise counts: with 40 kept, a report of 30 or 40 leaves the record alone and causes no
    // write, while 130 has been clamped to 100 and is stored as that.
    if (clamped > r.progress) {
        r.progress = clamped;
        changed = true;
    }
    // Settled before save so that the completed flag goes into the same write as the progress that
    // earned it.
    bool firstCompletion = !r.completed && r.progress >= 100.0;
    if (firstCompletion) r.completed = true;
    if (changed) save();
    // The flag is read back by load, so a completion that was saved is not announced again in a
    // later run.
    if (firstCompletion && notice_) notice_(*entry);
    if (done) done(true);
}

std::optional<DesktopAchievementService::Record> DesktopAchievementService::record(const std::string& id) const {
    auto it = table_.find(id);
    if (it == table_.end()) return std::nullopt;
    return it->second;
}

void DesktopAchievementService::load() {
    if (!file_) return;
    if (auto error = files_->makeDirs(file_->parent_path())) {
        warn("achievements: the data folder " + quoted(file_->parent_path()) + " cannot be used (" +
             error.message() + "); the table stays in memory only");
        mayOverwriteFile_ = false;
        return;
    }
    removeStaleTemporaries(*files_, *file_);
    std::string text;
    if (auto error = files_->readFile(*file_, text)) {
        // No file yet is the normal first run: the table stays empty and writing stays allowed.
        if (error == std::errc::no_such_file_or_directory) return;
        keepDamagedFileAside("it cannot be read (" + error.message() + ")");
        return;
    }
    std::string problem;
    if (auto table = decode(text, problem)) table_ = std::move(*table);
    else keepDamagedFileAside(problem);
}

bool DesktopAchievementService::keepDamagedFileAside(const std::string& problem) {
    // Looks for the first free name: with .damaged-1 and .damaged-2 taken, the file becomes
    // .damaged-3. renameNoReplace reports file_exists for a taken name, which keeps earlier
    // damaged files intact. Any other error ends the search at once.
    for (int n = 1; n <= kMaxKeptDamagedFiles; ++n) {
        auto kept = *file_;
        kept += ".damaged-" + std::to_string(n);
        auto error = files_->renameNoReplace(*file_, kept);
        if (error == std::errc::file_exists) continue;
        if (!error) {
            warn("achievements: " + quoted(*file_) + " is damaged (" + problem + "); kept it as " + quoted(kept) +
                 " and started an empty table");
            return true;
        }
        break;
    }
    // Stops all later saves by this service, since the next one would replace the only copy of the
    // damaged file.
    mayOverwriteFile_ = false;
    warn("achievements: " + quoted(*file_) + " is damaged (" + problem +
         ") and could not be kept aside; the table stays in memory only");
    return false;
}

void DesktopAchievementService::save() {
    if (!file_ || !mayOverwriteFile_) return;
    nlohmann::json list = nlohmann::json::object();
    for (const auto& [id, r] : table_) list[id] = {{"progress", r.progress}, {"completed", r.completed}};
    nlohmann::json doc = {{"version", kFormatVersion}, {"achievements", list}};
    // The whole table is written each time. After a failure the table in memory is unchanged and
    // saving stays on, so the next change also writes what this one missed.
    auto result = writeFileAtomically(*files_, *file_, doc.dump(2) + "\n");
    if (!result)
        warn("achievements: could not save " + quoted(*file_) + ": failed to " + result.step + " (" +
             result.error.message() + ")");
}

}  // namespace cc
