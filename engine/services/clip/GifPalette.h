#pragma once
// The colours of one GIF frame: at most 256, chosen from the frame itself by median cut over its
// colours at 5 bits a channel, each the mean of the pixels it stands for; then every pixel as the
// index of its colour. A frame of the game's flat art has few colours, so most come through exact
// to within the 5 bits.
#include <cstdint>
#include <vector>

namespace cc {

class GifPalette {
public:
    /// Chooses the colours of `pixels` RGBA pixels (alpha is ignored: frames are opaque).
    GifPalette(const uint8_t* rgba, size_t pixels);

    /// The colours as RGB bytes, 3 per entry.
    const std::vector<uint8_t>& colours() const { return colours_; }
    size_t size() const { return colours_.size() / 3; }
    /// The index of each pixel's colour, `pixels` entries.
    void indices(const uint8_t* rgba, size_t pixels, std::vector<uint8_t>& out) const;

private:
    struct Box {
        size_t first = 0, last = 0;  // a range of colours_ in order_
    };
    void split(std::vector<Box>& boxes);
    void average(const std::vector<Box>& boxes);

    std::vector<uint32_t> count_;   // pixels of each 15-bit colour
    std::vector<uint64_t> sum_;     // their 8-bit channels' sums, 3 per colour
    std::vector<uint16_t> order_;   // the 15-bit colours present, sorted within boxes as they split
    std::vector<uint8_t> entryOf_;  // the palette entry of each 15-bit colour
    std::vector<uint8_t> colours_;
};

}  // namespace cc
