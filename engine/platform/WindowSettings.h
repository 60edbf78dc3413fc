#pragma once
// The desktop's own small settings file, `window.json` beside the saves: where the window was,
// how big, and whether it was full screen. It belongs to this machine's window, not to the game's
// progress, so it is kept out of the game's settings store.
//
//   {"version":1,"x":160,"y":90,"width":1600,"height":900,"fullscreen":false}
//
// A damaged file is never trusted: it is renamed aside to `window.json.damaged`, the log names the
// problem, and the window opens at its default place.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/WindowPlacement.h"
#include "engine/services/storage/PosixFileOps.h"

namespace cc {

class WindowSettings {
public:
    static constexpr const char* kFileName = "window.json";
    static constexpr int kVersion = 1;

    explicit WindowSettings(std::filesystem::path dataDir, FileOps& files = posixFileOps());

    /// The remembered placement; nothing when none was saved or the file is damaged.
    std::optional<WindowPlacement> load();
    /// Writes the placement atomically. Returns "" or what went wrong.
    std::string save(const WindowPlacement& placement);

    const std::filesystem::path& path() const { return file_; }

    /// The placement written in `text`, or nothing with `problem` saying what is wrong.
    static std::optional<WindowPlacement> parse(const std::string& text, std::string& problem);
    static std::string format(const WindowPlacement& placement);

private:
    std::filesystem::path file_;
    FileOps* files_;
};

}  // namespace cc
