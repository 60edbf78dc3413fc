/*
 * Reduces one frame to at most 256 colours and maps its pixels to them. The constructor counts
 * pixels and sums channels for each 15-bit colour, split divides the colours present into boxes,
 * and average makes one palette entry per box. indices is then a plain table lookup, so it should
 * get the pixels the palette was built from: a colour not seen there maps to entry 0.
 */
#include "engine/services/clip/GifPalette.h"

#include <algorithm>

namespace cc {

namespace {

constexpr size_t kColours15 = 32768;
constexpr size_t kMaxEntries = 256;

// Keeps the top 5 bits of each channel: (255, 128, 7) becomes 31, 16, 0 and the key 32256.
uint16_t key15(const uint8_t* p) { return uint16_t((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)); }

int channelOf(uint16_t key, int channel) { return (key >> (10 - 5 * channel)) & 31; }

}  // namespace

GifPalette::GifPalette(const uint8_t* rgba, size_t pixels)
    : count_(kColours15), sum_(kColours15 * 3), entryOf_(kColours15) {
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = rgba + i * 4;
        const uint16_t key = key15(p);
        // A count of zero means the colour is new, so order_ lists each colour once.
        if (count_[key]++ == 0) order_.push_back(key);
        // Sums the full 8-bit values, so that average can restore shades the key has cut off.
        for (int c = 0; c < 3; ++c) sum_[size_t(key) * 3 + size_t(c)] += p[c];
    }
    std::vector<Box> boxes;
    if (!order_.empty()) boxes.push_back({0, order_.size()});
    split(boxes);
    average(boxes);
}

// Splits the box spanning the widest range of one channel at the median pixel of that channel,
// until there are 256 boxes or every box holds one colour.
void GifPalette::split(std::vector<Box>& boxes) {
    while (boxes.size() < kMaxEntries) {
        int widest = 0, channel = 0;
        size_t chosen = boxes.size();
        for (size_t b = 0; b < boxes.size(); ++b)
            for (int c = 0; c < 3; ++c) {
                auto [lo, hi] =
                    std::minmax_element(order_.begin() + long(boxes[b].first), order_.begin() + long(boxes[b].last),
                                        [c](uint16_t x, uint16_t y) { return channelOf(x, c) < channelOf(y, c); });
                const int range = channelOf(*hi, c) - channelOf(*lo, c);
                // Ranges of 0 never win, so a chosen box holds at least two values of the channel
                // and can be cut.
                if (range > widest) widest = range, channel = c, chosen = b;
            }
        if (chosen == boxes.size()) return;
        Box& box = boxes[chosen];
        auto first = order_.begin() + long(box.first);
        auto last = order_.begin() + long(box.last);
        std::sort(first, last,
                  [channel](uint16_t x, uint16_t y) { return channelOf(x, channel) < channelOf(y, channel); });
        uint64_t total = 0, seen = 0;
        for (auto it = first; it != last; ++it) total += count_[*it];
        size_t middle = box.first + 1;
        for (size_t i = box.first; i + 1 < box.last; ++i) {
            // Weighs colours by their pixels: with counts 5, 1, 1, 1 the cut falls after the first
            // colour, as 5 is already half of 8.
            seen += count_[order_[i]];
            middle = i + 1;
            if (seen * 2 >= total) break;
        }
        // Colours of one value of the channel stay together, so each box keeps a range of it.
        while (middle < box.last && channelOf(order_[middle], channel) == channelOf(order_[middle - 1], channel))
            ++middle;
        // The median value runs to the end of the box, so the cut moves back to where that value
        // starts. For single pixels valued 3, 9, 9 it falls between 3 and 9, leaving both halves
        // non-empty.
        if (middle == box.last) {
            middle = box.last - 1;
            while (channelOf(order_[middle], channel) == channelOf(order_[middle - 1], channel)) --middle;
        }
        const Box upper{middle, box.last};
        // Must precede push_back, which may move the vector's storage and leave box dangling.
        box.last = middle;
        boxes.push_back(upper);
    }
}

void GifPalette::average(const std::vector<Box>& boxes) {
    colours_.clear();
    for (size_t b = 0; b < boxes.size(); ++b) {
        uint64_t pixels = 0, sums[3] = {0, 0, 0};
        for (size_t i = boxes[b].first; i < boxes[b].last; ++i) {
            const uint16_t key = order_[i];
            pixels += count_[key];
            for (int c = 0; c < 3; ++c) sums[c] += sum_[size_t(key) * 3 + size_t(c)];
            // Fits a byte because split stops at 256 boxes.
            entryOf_[key] = uint8_t(b);
        }
        // Adding half the divisor rounds to nearest: a sum of 11 over 4 pixels gives 3, not 2.
        // Boxes are never empty, so pixels is above 0.
        for (uint64_t s : sums) colours_.push_back(uint8_t((s + pixels / 2) / pixels));
    }
    // A frame of no pixels still gets one entry, black.
    if (colours_.empty()) colours_ = {0, 0, 0};
}

void GifPalette::indices(const uint8_t* rgba, size_t pixels, std::vector<uint8_t>& out) const {
    out.resize(pixels);
    for (size_t i = 0; i < pixels; ++i) out[i] = entryOf_[key15(rgba + i * 4)];
}

}  // namespace cc
