/*
 * Loads a JSON table of texts and looks up translations in it. Each entry is split at its "{n}"
 * marks: those without any go into a hash map for exact lookup, the others become patterns tried
 * in turn. translate() tries the whole text first, then its separate lines. Matched numbers are
 * copied as written, never converted, so their digits stay the same.
 */
#include "engine/ui/TextTable.h"

#include <algorithm>

#include "engine/scene/JsonDocument.h"
#include "engine/scene/LoadContext.h"

namespace cc {

namespace {

constexpr std::string_view kNumber = "{n}";

// Gives one piece more than there are marks, with empty pieces kept: "{n} coins" becomes "" and "
// coins". The matching code relies on this alternation of piece and number.
std::vector<std::string> splitAtNumbers(const std::string& text) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = text.find(kNumber, from)) != std::string::npos; from = at + kNumber.size())
        pieces.push_back(text.substr(from, at - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t digitsFrom(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end;
}

/// The length of the number (an optional minus, digits, maybe a fraction) starting at `at`, 0 when
/// there is none.
size_t numberAt(const std::string& text, size_t at) {
    const size_t digits = at < text.size() && text[at] == '-' ? at + 1 : at;
    size_t end = digitsFrom(text, digits);
    if (end == digits) return 0;
    // The point belongs to the number only when a digit follows: "3.5" is taken whole, while "3."
    // gives just "3" and leaves the point for the next piece.
    if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) end = digitsFrom(text, end + 1);
    return end - at;
}

}  // namespace

TextTable TextTable::load(const std::string& file) {
    std::optional<std::string> text = readFileText(file);
    if (!text) throw LoadError(file + ": /: expected a readable text table, got nothing (missing or unreadable)");
    return parse(*text, file);
}

TextTable TextTable::parse(std::string_view text, const std::string& source) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxBytes)
        throw LoadError(source + ": /: expected at most " + std::to_string(kMaxBytes) + " bytes, got " +
                        std::to_string(text.size()));
    JsonDocument read = readJsonDocument(text);
    if (!read.value) throw LoadError(source + ": " + read.where());
    const nlohmann::json& doc = *read.value;
    if (!doc.is_object()) throw LoadError(source + ": /: expected an object with \"texts\"");
    for (const auto& [key, value] : doc.items())
        if (key != "texts" && key != "generator")
            throw LoadError(source + ": /" + key + ": unknown field (expected texts)");
    if (!doc.contains("texts") || !doc["texts"].is_object())
        throw LoadError(source + ": /texts: expected an object of texts and their translations");
    TextTable table;
    for (const auto& [from, to] : doc["texts"].items()) {
        const std::string at = "/texts/" + from;
        if (from.empty()) throw LoadError(source + ": " + at + ": expected a non-empty text to translate");
        if (!to.is_string() || to.get<std::string>().empty())
            throw LoadError(source + ": " + at + ": expected a non-empty translation");
        table.add(from, to.get<std::string>(), at, source);
    }
    return table;
}

void TextTable::add(const std::string& from, const std::string& to, const std::string& at, const std::string& source) {
    Pattern p{splitAtNumbers(from), splitAtNumbers(to)};
    // Equal piece counts let translateLine pair each number with the translation piece after it
    // without a bounds check.
    if (p.pieces.size() != p.translation.size())
        throw LoadError(source + ": " + at + ": expected the translation to hold " +
                        std::to_string(p.pieces.size() - 1) + " {n}, got " + std::to_string(p.translation.size() - 1));
    if (p.pieces.size() == 1)
        exact_.emplace(from, to);
    else
        patterns_.push_back(std::move(p));
}

// Walks text and pieces together, without going back: a number takes all the digits it can, so
// "{n}5" does not match "15". An empty list cannot come from a stored pattern, as each has at
// least one number.
std::optional<std::vector<std::string>> TextTable::numbersIn(const std::string& text, const Pattern& p) {
    std::vector<std::string> numbers;
    size_t at = 0;
    for (size_t i = 0; i < p.pieces.size(); ++i) {
        // `at` moves only past matched text, so it stays within the string, as compare() requires.
        if (text.compare(at, p.pieces[i].size(), p.pieces[i]) != 0) return std::nullopt;
        at += p.pieces[i].size();
        if (i + 1 == p.pieces.size()) break;
        const size_t length = numberAt(text, at);
        if (length == 0) return std::nullopt;
        numbers.push_back(text.substr(at, length));
        at += length;
    }
    // Text left over after the last piece means no match: the pattern must cover the whole line.
    if (at != text.size()) return std::nullopt;
    return numbers;
}

std::optional<std::string> TextTable::translate(const std::string& text) const {
    if (std::optional<std::string> whole = translateLine(text)) return whole;
    if (text.find('\n') == std::string::npos) return std::nullopt;
    std::string out;
    size_t from = 0;
    // The bound includes text.size(), so a final newline yields one more, empty line. No entry can
    // match an empty line, so such a text is translated only by an entry for the whole.
    for (size_t end; from <= text.size(); from = end + 1) {
        end = std::min(text.find('\n', from), text.size());
        std::optional<std::string> line = translateLine(text.substr(from, end - from));
        if (!line) return std::nullopt;
        if (from > 0) out += '\n';
        out += *line;
    }
    return out;
}

std::optional<std::string> TextTable::translateLine(const std::string& text) const {
    // An exact entry wins over patterns, and among patterns the first match wins.
    if (auto it = exact_.find(text); it != exact_.end()) return it->second;
    for (const Pattern& p : patterns_) {
        std::optional<std::vector<std::string>> numbers = numbersIn(text, p);
        if (!numbers) continue;
        std::string out = p.translation[0];
        // For "-3.5 金币" and the translation "{n} coins", this adds "-3.5" and " coins" to an empty
        // first piece.
        for (size_t i = 0; i < numbers->size(); ++i) out += (*numbers)[i] + p.translation[i + 1];
        return out;
    }
    return std::nullopt;
}

}  // namespace cc
