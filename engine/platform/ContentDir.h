#pragma once
// Where the game's content (scenes, templates, sprites, sounds) is read from.
#include <filesystem>
#include <vector>

namespace cc {

/// Whether `dir` holds the game's content: its home scene, scenes/Home.json.
bool holdsContent(const std::filesystem::path& dir);

/// The first of `places` that holds the game's content. Throws std::runtime_error naming every
/// place tried when none does.
std::filesystem::path firstContentDir(const std::vector<std::filesystem::path>& places);

/// The content folder of this run: `chosen` (--content-dir) alone when it is given; otherwise the
/// installed content beside the running binary (BIN/../share/crashcourse/content), then the source
/// tree the engine was built from. An installed game, or a copy of one moved elsewhere, reads its
/// own content even where the source tree still is.
std::filesystem::path findContentDir(const std::filesystem::path& chosen);

}  // namespace cc
