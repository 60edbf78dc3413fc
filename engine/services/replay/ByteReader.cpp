/*
 * Decodes little-endian numbers, varints and texts from a byte range it does not own, moving pos_
 * forward as it goes. Reads pass through need, which checks the bytes left before they are
 * touched, and failures go through fail, which throws with base_ + pos_ as the offset. Checks made
 * after a value was read first put pos_ back, so the message points at the value's start.
 */
#include "engine/services/replay/ByteReader.h"

#include <cmath>
#include <cstring>

namespace cc {

void ByteReader::fail(const std::string& expected) const {
    throw ReplayError("at byte " + std::to_string(base_ + pos_) + " of " + where_ + ": expected " + expected);
}

void ByteReader::need(size_t n, const char* what) {
    // pos_ never passes size_, so the subtraction cannot wrap, whereas pos_ + n could for a huge
    // n.
    if (size_ - pos_ < n) fail(std::string(what) + " (" + std::to_string(n) + " bytes), but the data ends");
}

uint8_t ByteReader::u8(const char* what) {
    need(1, what);
    return data_[pos_++];
}

uint16_t ByteReader::u16(const char* what) {
    need(2, what);
    uint16_t v = uint16_t(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

uint32_t ByteReader::u32(const char* what) {
    need(4, what);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(data_[pos_ + size_t(i)]) << (8 * i);
    pos_ += 4;
    return v;
}

uint64_t ByteReader::u64(const char* what) {
    need(8, what);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(data_[pos_ + size_t(i)]) << (8 * i);
    pos_ += 8;
    return v;
}

float ByteReader::f32(const char* what) {
    const size_t at = pos_;
    uint32_t bits = u32(what);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) {
        pos_ = at;
        fail(std::string(what) + " as a finite number");
    }
    return v;
}

uint64_t ByteReader::varint(const char* what) {
    const size_t at = pos_;
    uint64_t v = 0;
    // Shifts run from 0 to 63, ten bytes in all. AC 02 gives 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t b = u8(what);
        v |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    pos_ = at;
    fail(std::string(what) + " as a variable-length number of at most 10 bytes");
}

int64_t ByteReader::zigzag(const char* what) {
    uint64_t v = varint(what);
    // The lowest bit is the sign: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
    return int64_t(v >> 1) ^ -int64_t(v & 1);
}

uint64_t ByteReader::varintUpTo(uint64_t max, const char* what) {
    const size_t at = pos_;
    uint64_t v = varint(what);
    if (v > max) {
        pos_ = at;
        fail(std::string(what) + " of at most " + std::to_string(max) + ", got " + std::to_string(v));
    }
    return v;
}

std::string ByteReader::text(const char* what, size_t maxLength) {
    // Bounded by the caller's limit before any string is made.
    size_t length = size_t(varintUpTo(maxLength, what));
    const uint8_t* at = bytes(length, what);
    return std::string(reinterpret_cast<const char*>(at), length);
}

const uint8_t* ByteReader::bytes(size_t size, const char* what) {
    need(size, what);
    // Points into the caller's buffer, so it is valid only as long as that is.
    const uint8_t* at = data_ + pos_;
    pos_ += size;
    return at;
}

void ByteReader::expectEnd(const char* what) {
    if (!atEnd())
        fail(std::string("the end of ") + what + ", but " + std::to_string(size_ - pos_) + " more bytes follow");
}

}  // namespace cc
