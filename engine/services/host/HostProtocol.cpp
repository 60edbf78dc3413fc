/*
 * Decides by exact match whether a message may be delivered, and makes outside text printable for
 * a log line.
 */
#include "engine/services/host/HostProtocol.h"

#include <cstdio>

namespace cc {

bool isHostInboundMessage(std::string_view object, std::string_view operation) {
    if (object != kHostObjectName) return false;
    for (std::string_view op : kHostInboundOperations)
        if (op == operation) return true;
    return false;
}

std::string printableExcerpt(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t shown = text.size() < limit ? text.size() : limit;
    for (std::size_t i = 0; i < shown; ++i) {
        // Where char is signed, a byte such as 0xE5 would be negative and print wrongly through
        // %02X.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            // Room for four characters, such as \x0A, and the terminating zero.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (shown < text.size()) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace cc
