#pragma once
// Reads what ByteWriter wrote, strictly: reading past the end, an overlong varint or a value out
// of the range the caller gives throws ReplayError naming the byte offset and what was expected.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace cc {

class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    /// `where` names the bytes in messages ("the header", "the unpacked body"); `base` is the
    /// offset of data[0] in what the message counts from.
    ByteReader(const uint8_t* data, size_t size, std::string where, size_t base = 0)
        : data_(data), size_(size), where_(std::move(where)), base_(base) {}

    uint8_t u8(const char* what);
    uint16_t u16(const char* what);
    uint32_t u32(const char* what);
    uint64_t u64(const char* what);
    float f32(const char* what);
    uint64_t varint(const char* what);
    int64_t zigzag(const char* what);
    /// A varint no larger than `max`.
    uint64_t varintUpTo(uint64_t max, const char* what);
    std::string text(const char* what, size_t maxLength);
    /// `size` bytes in place, without copying.
    const uint8_t* bytes(size_t size, const char* what);

    size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ == size_; }
    /// Throws unless every byte was read.
    void expectEnd(const char* what);
    [[noreturn]] void fail(const std::string& expected) const;

private:
    void need(size_t n, const char* what);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    std::string where_;
    size_t base_;
};

}  // namespace cc
