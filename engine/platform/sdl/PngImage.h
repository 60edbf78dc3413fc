#pragma once
// Plain RGBA pictures read from and written to PNG files (screenshots and their tests).
#include <cstdint>
#include <string>
#include <vector>

namespace cc {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;  // rows from the top
    Rgba8 at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

/// Throws std::runtime_error naming the file and libpng's reason.
RgbaImage readPng(const std::string& path);
void writePng(const std::string& path, const RgbaImage& image);

}  // namespace cc
