#pragma once
// A clip as an animated GIF through libcgif: each frame with its own palette (GifPalette), looping.
#include <filesystem>
#include <vector>

#include "engine/services/clip/ClipEncoder.h"

struct st_gif;

namespace cc {

class GifClipEncoder : public ClipEncoder {
public:
    /// Opens the file; throws ClipError when it cannot be created.
    GifClipEncoder(const std::filesystem::path& path, int width, int height);
    ~GifClipEncoder() override;
    GifClipEncoder(const GifClipEncoder&) = delete;
    GifClipEncoder& operator=(const GifClipEncoder&) = delete;

    void add(const uint8_t* rgba) override;
    void finish() override;

private:
    std::filesystem::path path_;
    int width_, height_;
    st_gif* gif_ = nullptr;
    long frames_ = 0;
    std::vector<uint8_t> indices_;
};

}  // namespace cc
