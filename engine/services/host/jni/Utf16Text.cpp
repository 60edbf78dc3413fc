/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Going to UTF-16, readUtf8 decodes
 * and checks a sequence, and code points from 0x10000 up are split into a surrogate pair; going
 * back, pairs are joined and appendUtf8 writes one to four bytes. What cannot be decoded becomes
 * kReplacement and the loop carries on after it.
 */
#include "engine/services/host/jni/Utf16Text.h"

namespace cc {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What a lead byte says: how many continuation bytes follow, its own bits of the code point, and
// the least code point a sequence of that length may carry (a smaller one is overlong).
struct Lead {
    int extra;
    char32_t bits;
    char32_t least;
};

// A stray continuation byte, or one from 0xF8 up, matches no pattern and gets extra = -1.
Lead leadOf(unsigned char byte) {
    if ((byte & 0xE0) == 0xC0) return {1, char32_t(byte & 0x1F), 0x80};
    if ((byte & 0xF0) == 0xE0) return {2, char32_t(byte & 0x0F), 0x800};
    if ((byte & 0xF8) == 0xF0) return {3, char32_t(byte & 0x07), 0x10000};
    return {-1, 0, 0};
}

// The code point starting at text[at]; `at` moves past what was read (one byte for a bad start).
char32_t readUtf8(std::string_view text, size_t& at) {
    auto byte = static_cast<unsigned char>(text[at++]);
    if (byte < 0x80) return byte;
    const Lead lead = leadOf(byte);
    if (lead.extra < 0) return kReplacement;
    char32_t cp = lead.bits;
    for (int i = 0; i < lead.extra; ++i) {
        // The byte that breaks the sequence is not consumed, so it is read next as a start of its
        // own: E2 41 gives U+FFFD and then "A".
        if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at]))) return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // C0 80 decodes to 0, below the least of 0x80 for two bytes, and is refused as overlong.
    if (cp < lead.least || cp > 0x10FFFF || surrogate) return kReplacement;
    return cp;
}

void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t cp = readUtf8(text, at);
        if (cp < 0x10000) {
            out += char16_t(cp);
        } else {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten,
            // 0x200, give 0xDE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    // One unit needs at most three bytes, and a pair needs four for its two units.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        if (isHighSurrogate(u) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), out);
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUtf8(kReplacement, out);
        } else {
            appendUtf8(u, out);
        }
    }
    return out;
}

}  // namespace cc
