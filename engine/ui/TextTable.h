#pragma once
// The game's texts in a second language: content/text/en.json maps each text as the game writes
// it to what is drawn instead.
//
//   {"texts": {"暂停": "Paused", "{n} 金币": "{n} coins", ...}}
//
// A "{n}" in a text stands for a number (digits, an optional leading minus and fraction) in the
// text the game draws, and the same number goes where "{n}" stands in the translation, in order. Reading is
// strict: the file must be an object with only "texts" (and the "generator" mark), every entry a
// non-empty text, a translation holding as many "{n}" as its text, and the file no larger than
// kMaxBytes; a problem throws LoadError naming the file, the JSON pointer and what was wrong.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cc {

class TextTable {
public:
    static constexpr size_t kMaxBytes = 256 * 1024;

    TextTable() = default;
    static TextTable load(const std::string& file);
    static TextTable parse(std::string_view text, const std::string& source);

    /// The translation of `text`, or nothing when the table has none. A text of several lines that
    /// has no entry of its own is translated line by line (a list of records, one per line), and
    /// has no translation unless every line has one.
    std::optional<std::string> translate(const std::string& text) const;
    size_t size() const { return exact_.size() + patterns_.size(); }

private:
    std::optional<std::string> translateLine(const std::string& text) const;

    struct Pattern {
        std::vector<std::string> pieces;       // the text around its numbers ("{n} 金币" -> "", " 金币")
        std::vector<std::string> translation;  // the translation around the same numbers
    };
    void add(const std::string& from, const std::string& to, const std::string& at, const std::string& source);
    static std::optional<std::vector<std::string>> numbersIn(const std::string& text, const Pattern& p);

    std::unordered_map<std::string, std::string> exact_;
    std::vector<Pattern> patterns_;
};

}  // namespace cc
