#pragma once
// The achievements configured for the app in the game service: their identifiers, in order
// (achievement 1 first), and the titles a notice shows. Configuration, not game logic: it lives in
// content/services/achievements.json:
//
//   { "achievements": [ { "id": "cc.first_ad", "title": "..." }, ... ] }
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct AchievementEntry {
    std::string id;
    std::string title;
};

/// A catalog file that cannot be used; the message names the file and what was wrong.
class AchievementCatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AchievementCatalog {
public:
    AchievementCatalog() = default;
    explicit AchievementCatalog(std::vector<AchievementEntry> entries);

    /// Reads a catalog file. Throws AchievementCatalogError naming the file and the problem
    /// (missing, not JSON, an entry without an id, a repeated id).
    static AchievementCatalog load(const std::filesystem::path& file);
    /// The same on a text; `source` names it in errors.
    static AchievementCatalog parse(std::string_view text, const std::string& source);
    /// content/services/achievements.json under the content folder.
    static std::filesystem::path defaultPath(const std::filesystem::path& contentDir);

    size_t size() const { return entries_.size(); }
    /// The identifier of achievement `number`, counted from 1. Throws std::out_of_range outside
    /// 1..size(): a game asking for an achievement that is not configured is a set-up error.
    const std::string& identifier(int number) const;
    /// The entry with this identifier, or nullptr.
    const AchievementEntry* find(std::string_view id) const;
    const std::vector<AchievementEntry>& entries() const { return entries_; }

private:
    std::vector<AchievementEntry> entries_;
};

}  // namespace cc
