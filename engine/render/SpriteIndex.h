#pragma once
// What content/sprites/index.txt says of the sprite files beside it: each file's length, its
// CRC-32 and the names and sizes of its sprites. tools/content writes it with the sprite files, so a run can
// take a file's names and the sizes of its pictures from here, once the file's bytes are seen to
// be the ones indexed, and leave the file unread until one of its pictures is looked at. A file that is not listed, or
// whose bytes differ, is read in full as if there were no index.
//
// The text, one entry a line, names without spaces:
//   crashcourse sprite index 1
//   file NAME.json LENGTH CRC32        (CRC-32 as 8 lower-case hex digits)
//     SPRITE WIDTH HEIGHT              (two spaces, then the name and its "size"; one line per sprite)
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace cc {

class SpriteIndex {
public:
    struct Entry {
        size_t length = 0;
        uint32_t crc = 0;
        std::vector<std::string> names;
        std::vector<Vec2> sizes;  // of each name, in the same order
    };

    /// The most an index may hold; the shipped one is a few kilobytes.
    static constexpr size_t kMaxBytes = size_t(1) << 20;
    static constexpr std::string_view kFileName = "index.txt";

    /// The index in `text`; throws LoadError naming `file`, the line and what was wrong.
    static SpriteIndex parse(std::string_view text, const std::string& file);
    /// The index of a sprite folder; nothing when it has none. Throws LoadError for one that is
    /// unreadable, over kMaxBytes or malformed.
    static std::optional<SpriteIndex> ofFolder(const std::string& dir);

    /// The entry of a file (its name without the folder) whose bytes are exactly `text`; nullptr
    /// when the file is not listed or differs from what was indexed.
    const Entry* entryMatching(const std::string& fileName, std::string_view text) const;

private:
    std::map<std::string, Entry, std::less<>> files_;
};

/// The CRC-32 of a text, as zlib and Python's zlib.crc32 compute it.
uint32_t crc32Of(std::string_view text);

}  // namespace cc
