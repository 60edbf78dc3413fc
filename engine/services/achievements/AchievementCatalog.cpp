/*
 * Builds an ordered list of achievements from JSON text and answers lookups by position or by id.
 * load reads the file and hands its text to parse, which checks every entry before it constructs
 * the catalog, so a bad entry gives an exception and not a partial list. The rules on ids and
 * fields are enforced in parse alone; the constructor takes its list unchecked.
 */
#include "engine/services/achievements/AchievementCatalog.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/scene/JsonDocument.h"

namespace cc {

AchievementCatalog::AchievementCatalog(std::vector<AchievementEntry> entries) : entries_(std::move(entries)) {}

std::filesystem::path AchievementCatalog::defaultPath(const std::filesystem::path& contentDir) {
    return contentDir / "services" / "achievements.json";
}

AchievementCatalog AchievementCatalog::load(const std::filesystem::path& file) {
    std::optional<std::string> text = readFileText(file.string());
    if (!text)
        throw AchievementCatalogError(file.string() + ": /: expected a readable achievement catalog, " +
                                      kUnreadableContentFile);
    return parse(*text, file.string());
}

AchievementCatalog AchievementCatalog::parse(std::string_view text, const std::string& source) {
    auto fail = [&source](const std::string& what) -> AchievementCatalogError {
        return AchievementCatalogError(source + ": " + what);
    };
    JsonDocument read = readJsonDocument(text);
    if (!read.value) throw fail(read.where());
    const nlohmann::json& doc = *read.value;
    if (!doc.is_object() || !doc.contains("achievements") || !doc["achievements"].is_array())
        throw fail("/achievements: expected an array of achievements");
    std::vector<AchievementEntry> entries;
    std::set<std::string> seen;
    const auto& list = doc["achievements"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        std::string at = "/achievements/" + std::to_string(i);
        if (!e.is_object()) throw fail(at + ": expected an object with \"id\" and \"title\"");
        if (!e.contains("id") || !e["id"].is_string() || e["id"].get<std::string>().empty())
            throw fail(at + "/id: expected a non-empty text");
        if (e.contains("title") && !e["title"].is_string()) throw fail(at + "/title: expected a text");
        // Unknown fields are refused so that a misspelt "titel" is reported instead of passing as
        // an entry with no title.
        for (const auto& [key, value] : e.items())
            if (key != "id" && key != "title") throw fail(at + "/" + key + ": unknown field (expected id, title)");
        // A missing title becomes an empty one; the id has been checked above.
        AchievementEntry entry{e["id"].get<std::string>(), e.value("title", std::string())};
        // The insert must come before the move below, which empties entry.id.
        if (!seen.insert(entry.id).second) throw fail(at + "/id: \"" + entry.id + "\" appears twice");
        entries.push_back(std::move(entry));
    }
    return AchievementCatalog(std::move(entries));
}

const std::string& AchievementCatalog::identifier(int number) const {
    // The first test also keeps 0 and negative numbers away from the unsigned cast. With 3
    // entries, 1 to 3 pass, and 3 reads entries_[2].
    if (number < 1 || size_t(number) > entries_.size())
        throw std::out_of_range("achievement " + std::to_string(number) + " is not configured (the catalog has " +
                                std::to_string(entries_.size()) + ")");
    return entries_[size_t(number) - 1].id;
}

const AchievementEntry* AchievementCatalog::find(std::string_view id) const {
    for (const auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace cc
