#pragma once
// Reads a whole JSON document from a file's text: content files, the settings file, the
// achievement tables. Every caller gets the same guarantees, so no reader has to repeat them:
// nesting is bounded before anything walks the tree (printing, comparing or merging a value
// recurses), numbers must fit a double, and a failure says where it happened.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace cc {

/// Objects and arrays nested deeper than this make a document unreadable. Our deepest content
/// file nests 16 levels.
inline constexpr int kJsonDocumentMaxDepth = 64;

struct JsonDocument {
    std::optional<nlohmann::json> value;  // empty when the text could not be read
    std::string pointer;                  // where reading stopped, as a JSON pointer ("" = the root)
    std::string problem;                  // what was there instead, with the byte offset where known:
                                          // "a syntax error (...)", "a number out of range (...)",
                                          // "nesting deeper than N levels"

    /// "<pointer>: expected valid JSON, got <problem>", with "/" for the root: the form of every
    /// content loader's messages.
    std::string where() const;
};

JsonDocument readJsonDocument(std::string_view text, int maxDepth = kJsonDocumentMaxDepth);

/// The most a content file may hold: the largest the game ships is well under a megabyte, so
/// anything this big is not one of them and is refused before it is read.
inline constexpr size_t kMaxContentFileBytes = size_t(16) << 20;
/// What a content loader says of a file readFileText gave nothing for.
inline constexpr const char* kUnreadableContentFile = "got nothing (missing, unreadable or over 16 MiB)";

/// The whole text of a file, read in one go; nothing when it cannot be opened or read, or holds
/// more than kMaxContentFileBytes (then it is not read at all).
std::optional<std::string> readFileText(const std::string& path);

}  // namespace cc
