// A GIF frame's palette: a picture of a few flat colours (the game's art) comes back as it was to
// within the 5 bits a channel the colours are told apart by; a picture of far more colours than a
// palette holds comes back close, every pixel with an index the palette has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/services/clip/GifPalette.h"

namespace cc {
namespace {

struct Picture {
    std::vector<uint8_t> rgba;
    size_t pixels() const { return rgba.size() / 4; }
    void add(uint8_t r, uint8_t g, uint8_t b) { rgba.insert(rgba.end(), {r, g, b, 255}); }
};

/// The largest difference of a channel between each pixel and its palette colour.
int worstError(const Picture& picture, const GifPalette& palette) {
    std::vector<uint8_t> indices;
    palette.indices(picture.rgba.data(), picture.pixels(), indices);
    int worst = 0;
    for (size_t i = 0; i < picture.pixels(); ++i) {
        EXPECT_LT(indices[i], palette.size());
        for (size_t c = 0; c < 3; ++c)
            worst =
                std::max(worst, std::abs(int(picture.rgba[i * 4 + c]) - int(palette.colours()[indices[i] * 3 + c])));
    }
    return worst;
}

TEST(GifPalette, FlatColoursComeBackWithinFiveBits) {
    Picture sky;
    const uint8_t colours[][3] = {{48, 110, 160}, {242, 193, 78}, {201, 154, 53},
                                  {90, 160, 90},  {0, 0, 0},      {255, 255, 255}};
    for (int i = 0; i < 6000; ++i) {
        const uint8_t* c = colours[(i * 7 + i / 13) % 6];
        sky.add(c[0], c[1], c[2]);
    }
    const GifPalette palette(sky.rgba.data(), sky.pixels());
    EXPECT_EQ(palette.size(), 6u);
    EXPECT_LE(worstError(sky, palette), 0) << "each flat colour is its own entry, averaged exactly";
}

TEST(GifPalette, MoreColoursThanAPaletteHoldsComeBackClose) {
    Picture gradient;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 64) gradient.add(uint8_t(r), uint8_t(g), uint8_t(b));
    const GifPalette palette(gradient.rgba.data(), gradient.pixels());
    EXPECT_EQ(palette.size(), 256u);
    EXPECT_LE(worstError(gradient, palette), 48);
}

TEST(GifPalette, AnEmptyPictureHasOneColour) {
    const GifPalette palette(nullptr, 0);
    EXPECT_EQ(palette.size(), 1u);
}

}  // namespace
}  // namespace cc
