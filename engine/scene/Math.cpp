/*
 * Turns hex colour text into a Color, two digits to a byte, and leaves out untouched unless the
 * whole text is valid.
 */
#include "engine/scene/Math.h"

#include <cstring>

namespace cc {

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parseHexColor(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so "#FF8000" gives the bytes 255, 128, 0, 255 and is opaque.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    out = Color::rgba8(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]), uint8_t(bytes[3]));
    return true;
}

}  // namespace cc
