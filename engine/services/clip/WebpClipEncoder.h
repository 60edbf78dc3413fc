#pragma once
// A clip as an animated WebP through libwebp's animation encoder (lossy, looping), kept in memory
// as it is encoded and written when finished.
#include <filesystem>

#include "engine/services/clip/ClipEncoder.h"

struct WebPAnimEncoder;

namespace cc {

class WebpClipEncoder : public ClipEncoder {
public:
    /// Throws ClipError when libwebp cannot start an animation of this size.
    WebpClipEncoder(const std::filesystem::path& path, int width, int height);
    ~WebpClipEncoder() override;
    WebpClipEncoder(const WebpClipEncoder&) = delete;
    WebpClipEncoder& operator=(const WebpClipEncoder&) = delete;

    void add(const uint8_t* rgba) override;
    void finish() override;

private:
    int timestampMs() const;

    std::filesystem::path path_;
    int width_, height_;
    WebPAnimEncoder* encoder_ = nullptr;
    long frames_ = 0;
};

}  // namespace cc
