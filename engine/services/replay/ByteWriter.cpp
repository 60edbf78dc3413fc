/*
 * Splits numbers into bytes by shifting, lowest first, so the output does not depend on the
 * machine's byte order: 0x1234 becomes 34 12.
 */
#include "engine/services/replay/ByteWriter.h"

#include <cstring>

namespace cc {

void ByteWriter::u16(uint16_t v) {
    u8(uint8_t(v));
    u8(uint8_t(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(uint8_t(v >> (8 * i)));
}

void ByteWriter::u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(uint8_t(v >> (8 * i)));
}

void ByteWriter::f32(float v) {
    uint32_t bits;
    // Copies the bits unchanged, so the exact float comes back.
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
}

void ByteWriter::text(std::string_view s) {
    varint(s.size());
    bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

}  // namespace cc
