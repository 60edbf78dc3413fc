#pragma once
// Finds the font for labels. Texts shown to the player are Chinese, so it must cover CJK.
#include <string>

namespace cc {

/// In order: `requested` (a path; an error if it does not exist), the CRASHCOURSE_FONT
/// environment variable, Debian's WenQuanYi Micro Hei, a Chinese font known to fontconfig (asking
/// fontconfig runs fc-list, which costs a start tens of milliseconds, so the usual file goes first).
/// Returns "" when none is found. Throws std::runtime_error for a requested path that is missing.
std::string locateCjkFont(const std::string& requested);

}  // namespace cc
