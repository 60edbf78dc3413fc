#pragma once

#include <filesystem>

namespace cc {

// The folder the game keeps its files in when no --data-dir is given:
// $XDG_DATA_HOME/crashcourse, or ~/.local/share/crashcourse when XDG_DATA_HOME is unset, empty or
// not an absolute path. The folder is not created here (the settings store creates it when opening).
std::filesystem::path defaultDataDir();

// The same rule on explicit values (either may be null). Without any home folder the result is
// relative to the current folder.
std::filesystem::path dataDirFor(const char* xdgDataHome, const char* home);

} // namespace cc
