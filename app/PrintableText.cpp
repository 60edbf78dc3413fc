/*
 * Escapes byte by byte; doubling the backslash keeps a typed \x0a distinct from an escaped
 * newline.
 */
#include "app/PrintableText.h"

#include <cstdio>

std::string printableText(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            // Backslash, x, two digits and the closing NUL.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}
