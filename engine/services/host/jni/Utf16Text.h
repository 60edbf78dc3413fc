#pragma once
// Texts between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" functions use Java's modified
// UTF-8, which writes U+0000 as two bytes and a character outside the Basic Multilingual Plane (an
// emoji) as two three-byte surrogates, so UTF-8 that is real UTF-8 is converted here instead.
// Broken input (a stray byte, a lone surrogate) becomes U+FFFD, never a crash or a cut text.
#include <string>
#include <string_view>

namespace cc {

/// `text` (UTF-8) as UTF-16; an invalid, overlong or truncated sequence reads as one U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
/// `text` (UTF-16) as UTF-8; a lone surrogate reads as U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace cc
