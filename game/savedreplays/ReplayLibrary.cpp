/*
 * Stores replay records as files beside the settings file and lists them. Saved rounds get an
 * unused name each time, while a map's best round has one fixed file, loaded and compared by score
 * before it is replaced. Listing loads the replay files of both folders and turns a read failure
 * into an entry with a problem text. save reports failure by throwing, keepIfBest by a returned
 * message, and remove by false.
 */
#include "game/savedreplays/ReplayLibrary.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/replay/ByteReader.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

const char* const kExtension = ".ccreplay";

// Replaces other characters byte by byte, so "Bike 2" becomes "Bike_2". The unsigned char matters:
// isalnum is undefined for most negative values.
std::string safeName(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += std::isalnum(c) || c == '_' ? char(c) : '_';
    return out;
}

std::string utcStamp(int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

/// The reader's reason without the file's path in front of it (the list names the file itself).
std::string reasonOf(const cc::ReplayError& error, const fs::path& file) {
    const std::string message = error.what();
    const std::string prefix = "replay " + file.string() + ": ";
    return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
}

// Seconds since 1970, the unit header dates use, so both kinds sort together; a failure gives 0,
// which sorts as very old.
int64_t writtenAt(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    if (error) return 0;
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

}  // namespace

std::optional<ReplayLibrary> ReplayLibrary::of(const cc::Engine& engine) {
    const cc::SettingsStore* store = engine.settings();
    if (!store || store->filePath().empty()) return std::nullopt;
    return ReplayLibrary(store->filePath().parent_path());
}

std::string ReplayLibrary::fileName(const cc::ReplayHeader& header) {
    const std::string vehicle = header.vehicle.empty() ? "onfoot" : safeName(header.vehicle);
    return "map" + std::to_string(header.map) + "-" + vehicle + "-" + std::to_string(header.score) + "-" +
           utcStamp(header.date) + kExtension;
}

fs::path ReplayLibrary::save(const cc::ReplayRecord& record) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    // An existing folder is no error; a real failure is thrown for the caller to show.
    if (error) throw std::runtime_error("replays folder " + folder_.string() + ": " + error.message());
    const std::string name = fileName(record.header);
    fs::path file = folder_ / name;
    const std::string stem = name.substr(0, name.size() - std::string(kExtension).size());
    // With a.ccreplay and a-2.ccreplay taken, the loop ends at a-3.ccreplay.
    for (int n = 2; fs::exists(file); ++n) file = folder_ / (stem + "-" + std::to_string(n) + kExtension);
    cc::saveReplay(file, record);
    return file;
}

fs::path ReplayLibrary::bestOf(int32_t map) const {
    return folder_ / "best" / ("map" + std::to_string(map) + kExtension);
}

std::string ReplayLibrary::keepIfBest(const cc::ReplayRecord& record) const {
    const fs::path file = bestOf(record.header.map);
    if (fs::exists(file)) {
        try {
            // A tie keeps the older round: 500 against a kept 500 returns empty, which also means
            // no problem.
            if (cc::loadReplay(file).header.score >= record.header.score) return {};
        } catch (const cc::ReplayError&) {
            // A kept best that cannot be read any more is no record to beat; it is set aside, not
            // overwritten, and stays in the list as damaged until the player deletes it.
            if (std::string problem = setAside(file); !problem.empty()) return problem;
        }
    }
    // Errors become a message here, so a failed write does not interrupt the round's end, which
    // only logs it.
    try {
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (error) return "best replay " + file.string() + ": " + error.message();
        cc::saveReplay(file, record);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string ReplayLibrary::setAside(const fs::path& file) {
    // Takes the first free number: map3.ccreplay becomes map3-damaged-1.ccreplay, or -2 if that
    // exists. The empty result lets keepIfBest go on to write the new best.
    for (int n = 1;; ++n) {
        const fs::path aside = file.parent_path() / (file.stem().string() + "-damaged-" + std::to_string(n) + kExtension);
        if (fs::exists(aside)) continue;
        std::error_code error;
        fs::rename(file, aside, error);
        if (error) return "best replay " + file.string() + " cannot be set aside: " + error.message();
        cc::logWarning("best replay " + file.string() + " is damaged; set aside as " + aside.filename().string());
        return {};
    }
}

void ReplayLibrary::addFolder(const fs::path& dir, bool best, std::vector<SavedReplay>& out) const {
    std::error_code error;
    // With the error code given, a folder that does not exist yet yields no entries instead of
    // throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        // This also skips the best folder itself, which list() reads separately.
        if (!entry.is_regular_file() || entry.path().extension() != kExtension) continue;
        SavedReplay r;
        r.path = entry.path();
        r.best = best;
        try {
            r.header = cc::loadReplay(r.path).header;
            r.date = r.header->date;
        } catch (const cc::ReplayError& e) {
            r.problem = reasonOf(e, r.path);
            r.date = writtenAt(r.path);
        }
        out.push_back(std::move(r));
    }
}

std::vector<SavedReplay> ReplayLibrary::list() const {
    std::vector<SavedReplay> out;
    addFolder(folder_, false, out);
    addFolder(folder_ / "best", true, out);
    std::stable_sort(out.begin(), out.end(), [](const SavedReplay& a, const SavedReplay& b) {
        // Equal dates fall back to file names in descending order; if those match too, the stable
        // sort leaves the saved round ahead of the best one.
        return a.date != b.date ? a.date > b.date : a.path.filename() > b.path.filename();
    });
    return out;
}

bool ReplayLibrary::remove(const fs::path& file) const {
    const fs::path parent = file.parent_path();
    // Paths are compared as written, not resolved, so pass the path as list() gave it.
    if (parent != folder_ && parent != folder_ / "best") return false;
    std::error_code error;
    // Also false when the file is already gone or cannot be deleted.
    return fs::remove(file, error);
}
