/*
 * Parses the sprite index line by line and tells whether a sprite file's bytes still match their
 * entry. Between lines the reader remembers which file entry the sprite lines belong to. A fault
 * ends the whole parse with a LoadError, so no partly filled index comes out. `entryMatching` then
 * hands out an entry only when both length and CRC-32 agree.
 */
#include "engine/render/SpriteIndex.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/scene/JsonDocument.h"
#include "engine/scene/LoadContext.h"

namespace cc {

namespace {

constexpr std::string_view kHeader = "crashcourse sprite index 1";
constexpr std::string_view kFileLine = "file ";
constexpr std::string_view kNameIndent = "  ";

// Refuses control characters, spaces and DEL. The cast to unsigned keeps bytes from 0x80 up, as in
// UTF-8 names, from counting as negative and being refused.
bool plainName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

/// Reads the index line by line, naming the line of any fault.
class IndexReader {
public:
    // Both the text and the file name are held by reference, so they must outlive the reader.
    IndexReader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    std::map<std::string, SpriteIndex::Entry, std::less<>> read() {
        std::map<std::string, SpriteIndex::Entry, std::less<>> files;
        if (!nextLine() || line_ != kHeader) fail("the first line \"" + std::string(kHeader) + "\"");
        SpriteIndex::Entry* current = nullptr;
        while (nextLine()) {
            if (line_.starts_with(kNameIndent)) {
                if (!current) fail("a \"file\" line before the first sprite name");
                readSpriteLine(*current);
                continue;
            }
            auto [name, entry] = readFileLine();
            auto [it, added] = files.try_emplace(std::move(name), entry);
            if (!added) fail("each file listed once, but \"" + it->first + "\" is listed again");
            // Map entries keep their address when others are inserted, so this pointer stays good
            // until the next file line replaces it.
            current = &it->second;
        }
        return files;
    }

private:
    bool nextLine() {
        if (at_ >= text_.size()) return false;
        ++lineNumber_;
        size_t end = text_.find('\n', at_);
        // The last line needs its newline too, so a text cut off in the middle of a line is
        // refused. A carriage return is not stripped and would make the header differ.
        if (end == std::string_view::npos) fail("a line ending in a newline");
        line_ = text_.substr(at_, end - at_);
        at_ = end + 1;
        return true;
    }

    void readSpriteLine(SpriteIndex::Entry& entry) {
        const char* what = "a line \"  SPRITE WIDTH HEIGHT\" with a name without spaces and a size above 0";
        std::string_view rest = line_.substr(kNameIndent.size());
        // For "hero 64 32" nameEnd is 4 and widthEnd is 7, which gives "hero", "64" and "32". With
        // two spaces in a row the width comes out empty and is refused by `positive`.
        size_t nameEnd = rest.find(' '),
               widthEnd = nameEnd == std::string_view::npos ? nameEnd : rest.find(' ', nameEnd + 1);
        if (widthEnd == std::string_view::npos) fail(what);
        std::string_view name = rest.substr(0, nameEnd);
        double width = 0, height = 0;
        if (!plainName(name) || !positive(rest.substr(nameEnd + 1, widthEnd - nameEnd - 1), width) ||
            !positive(rest.substr(widthEnd + 1), height))
            fail(what);
        entry.names.emplace_back(name);
        entry.sizes.push_back({float(width), float(height)});  // as the sprite file's reader takes a double
    }

    // The value is tested as the float it will be stored as: 1e-60 is above 0 as a double but
    // becomes 0 as a float, so it is refused. The whole string must be used up, so "64px" fails as
    // well.
    static bool positive(std::string_view s, double& out) {
        if (s.empty() || s[0] == '+' || s[0] == '-') return false;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
        return error == std::errc() && end == s.data() + s.size() && std::isfinite(float(out)) && float(out) > 0;
    }

    std::pair<std::string, SpriteIndex::Entry> readFileLine() {
        const char* what = "a line \"file NAME.json LENGTH CRC32\" or \"  SPRITE\"";
        if (!line_.starts_with(kFileLine)) fail(what);
        std::string_view rest = line_.substr(kFileLine.size());
        size_t nameEnd = rest.find(' ');
        if (nameEnd == std::string_view::npos) fail(what);
        std::string_view name = rest.substr(0, nameEnd);
        if (!plainName(name) || !name.ends_with(".json") || name.find('/') != std::string_view::npos)
            fail("a file name NAME.json with no folder");
        rest = rest.substr(nameEnd + 1);
        size_t lengthEnd = rest.find(' ');
        if (lengthEnd == std::string_view::npos) fail(what);
        SpriteIndex::Entry entry;
        if (!wholeNumber(rest.substr(0, lengthEnd), 10, entry.length) || entry.length > kMaxContentFileBytes)
            fail("a file length in bytes, at most 16 MiB");
        std::string_view crc = rest.substr(lengthEnd + 1);
        // Eight hex digits always fit a uint32_t. The character test comes first because
        // from_chars would also accept upper-case digits.
        if (crc.size() != 8 || crc.find_first_not_of("0123456789abcdef") != std::string_view::npos ||
            !wholeNumber(crc, 16, entry.crc))
            fail("a CRC-32 of 8 lower-case hex digits");
        return {std::string(name), entry};
    }

    // Decimal numbers may not start with a 0 unless they are just "0", so a length has a single
    // spelling. Base 16 is exempt because a CRC is padded with zeros.
    template <class Number>
    static bool wholeNumber(std::string_view s, int base, Number& out) {
        if (s.empty() || (s.size() > 1 && s[0] == '0' && base == 10)) return false;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out, base);
        return error == std::errc() && end == s.data() + s.size();
    }

    [[noreturn]] void fail(const std::string& expected) const {
        throw LoadError(file_ + ": line " + std::to_string(lineNumber_) + ": expected " + expected);
    }

    std::string_view text_;
    const std::string& file_;
    std::string_view line_;
    size_t at_ = 0;
    int lineNumber_ = 0;
};

}  // namespace

SpriteIndex SpriteIndex::parse(std::string_view text, const std::string& file) {
    if (text.size() > kMaxBytes) throw LoadError(file + ": line 0: expected an index of at most 1 MiB");
    SpriteIndex index;
    index.files_ = IndexReader(text, file).read();
    return index;
}

std::optional<SpriteIndex> SpriteIndex::ofFolder(const std::string& dir) {
    const std::string path = dir + "/" + std::string(kFileName);
    std::error_code error;
    // The error_code overload does not throw; a failed check counts as having no index.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::optional<std::string> text = readFileText(path);
    if (!text) throw LoadError(path + ": line 0: expected a readable index, " + kUnreadableContentFile);
    return parse(*text, path);
}

const SpriteIndex::Entry* SpriteIndex::entryMatching(const std::string& fileName, std::string_view text) const {
    auto it = files_.find(fileName);
    // The cheap length test runs first, so the CRC is computed only for a text of the right
    // length.
    if (it == files_.end() || it->second.length != text.size() || it->second.crc != crc32Of(text)) return nullptr;
    return &it->second;
}

uint32_t crc32Of(std::string_view text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* bytes = reinterpret_cast<const Bytef*>(text.data());
    // zlib takes the length as a uInt, so a long text goes in pieces of at most 1 GiB, each
    // continuing from the CRC so far. An empty text skips the loop and gives 0.
    for (size_t at = 0; at < text.size();) {
        uInt chunk = uInt(std::min<size_t>(text.size() - at, 1u << 30));
        crc = crc32(crc, bytes + at, chunk);
        at += chunk;
    }
    return uint32_t(crc);
}

}  // namespace cc
