#pragma once
// How the game renders a clip to share: the game's own program run with --clip on the record, off
// screen in a process of its own (its round scene loaded beside the one the player is watching),
// and the data folder that holds the clips when the desktop has no pictures folder. The app
// provides it for a game in a window; the share button shows only while one is provided.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ShareRenderer {
    std::vector<std::string> command;  // the program and the flags every clip of this run takes
    std::filesystem::path dataDir;

    /// Makes `renderer` the one the share dialog uses; nothing withdraws it.
    static void provide(std::optional<ShareRenderer> renderer);
    static const std::optional<ShareRenderer>& provided();

private:
    static std::optional<ShareRenderer> provided_;
};

inline std::optional<ShareRenderer> ShareRenderer::provided_;
inline void ShareRenderer::provide(std::optional<ShareRenderer> renderer) { provided_ = std::move(renderer); }
inline const std::optional<ShareRenderer>& ShareRenderer::provided() { return provided_; }
