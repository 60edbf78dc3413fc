#pragma once
// Finds the font for labels. Texts shown to the player are Chinese, so it must cover CJK.
#include <string>

namespace cc {

/// In order: `requested` (a path; an error if it does not exist), the CRASHCOURSE_FONT
/// environment variable, a Chinese font known to fontconfig, Debian's WenQuanYi Micro Hei.
/// Returns "" when none is found. Throws std::runtime_error for a requested path that is missing.
std::string locateCjkFont(const std::string& requested);

}  // namespace cc
