#pragma once
// Appends little-endian numbers, variable-length integers and texts to a byte buffer. The buffer
// is the caller's: reserving it up front keeps writing free of allocations.
#include <cstdint>
#include <string_view>
#include <vector>

namespace cc {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    void f32(float v);
    /// 7 bits a byte, low bits first. (Here, so that a recorded step's many calls are inlined.)
    void varint(uint64_t v) {
        while (v >= 0x80) {
            out_.push_back(uint8_t(v | 0x80));
            v >>= 7;
        }
        out_.push_back(uint8_t(v));
    }
    /// A signed number folded onto the unsigned ones (0, -1, 1, -2 ...) so that small ones stay short.
    void zigzag(int64_t v) { varint((uint64_t(v) << 1) ^ uint64_t(v >> 63)); }
    /// Its length as a varint, then its bytes.
    void text(std::string_view s);
    void bytes(const uint8_t* data, size_t size) { out_.insert(out_.end(), data, data + size); }

private:
    std::vector<uint8_t>& out_;
};

}  // namespace cc
