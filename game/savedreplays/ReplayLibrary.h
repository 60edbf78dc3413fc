#pragma once
// The replays the player keeps, in the data folder's replays/: the rounds saved from the end panel
// (保存), named by map, vehicle, score and date, and each map's best round, kept there without being
// asked (replays/best/, one file per map, replaced only when beaten; it takes the place of no saved
// replay and no saved replay takes its place).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/replay/ReplayRecord.h"

namespace cc {
class Engine;
}

/// One file of the replays folder as the list shows it.
struct SavedReplay {
    std::filesystem::path path;
    std::optional<cc::ReplayHeader> header;  // absent for a damaged file
    std::string problem;                     // why a damaged file was refused, as the reader said it
    bool best = false;                       // the map's best round, kept by the game itself
    int64_t date = 0;                        // when it was made (for a damaged file, when it was written)
};

class ReplayLibrary {
public:
    explicit ReplayLibrary(std::filesystem::path dataDir) : folder_(std::move(dataDir) / "replays") {}
    /// The library of the engine's data folder; none for an engine without a store on disk.
    static std::optional<ReplayLibrary> of(const cc::Engine& engine);

    const std::filesystem::path& folder() const { return folder_; }
    /// The name a saved round gets: "map3-Bike-12345-20270104-171500.ccreplay" (its date in UTC; only
    /// letters, digits, '_' and '-').
    static std::string fileName(const cc::ReplayHeader& header);
    /// Saves `record` under its name (another number added when the name is taken) and returns the
    /// file. Throws std::runtime_error naming the file and the failure.
    std::filesystem::path save(const cc::ReplayRecord& record) const;
    /// Where the best round of `map` is kept.
    std::filesystem::path bestOf(int32_t map) const;
    /// Keeps `record` as its map's best when it scored more than the one kept (or none is kept, or
    /// the kept one cannot be read). Empty, or why it could not be kept.
    std::string keepIfBest(const cc::ReplayRecord& record) const;
    /// Every replay file, saved and best, newest first; a damaged one is listed with its problem.
    std::vector<SavedReplay> list() const;
    /// Deletes one file of the list; false, with nothing changed, for a file outside the folder.
    bool remove(const std::filesystem::path& file) const;

private:
    void addFolder(const std::filesystem::path& dir, bool best, std::vector<SavedReplay>& out) const;
    /// Renames a damaged file beside itself (NAME-damaged-N), so nothing is written over it.
    static std::string setAside(const std::filesystem::path& file);

    std::filesystem::path folder_;
};
