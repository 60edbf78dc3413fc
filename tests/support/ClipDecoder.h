#pragma once
// Reads a clip back with the formats' own decoders (giflib, libwebp's animation decoder): every
// frame as the viewer of the file would see it, composed over the frames before, in RGBA.
#include <cstdint>
#include <string>
#include <vector>

namespace cc::test {

struct DecodedClip {
    int width = 0, height = 0;
    std::vector<std::vector<uint8_t>> frames;  // width * height * 4 bytes each, rows from the top
    std::vector<int> delaysMs;                 // how long each frame is shown
};

/// A .gif or .webp clip; throws std::runtime_error naming the file and the decoder's reason.
DecodedClip decodeClip(const std::string& path);

}  // namespace cc::test
