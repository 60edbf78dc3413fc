/*
 * Collects frames in libwebp's animation encoder and writes the finished file in one go. add
 * encodes each picture with its start time; finish supplies the end time, assembles the animation
 * in memory and only then creates the file. A clip dropped before finish therefore leaves no file
 * behind. frames_ drives the timestamps and numbers the frames in error messages.
 */
#include "engine/services/clip/WebpClipEncoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cstdio>
#include <memory>

namespace cc {

namespace {

// Quality 80 keeps the art's edges clean; method 1 encodes a 640x360 frame in a few milliseconds.
constexpr float kQuality = 80;
constexpr int kMethod = 1;

}  // namespace

WebpClipEncoder::WebpClipEncoder(const std::filesystem::path& path, int width, int height)
    : path_(path), width_(width), height_(height) {
    WebPAnimEncoderOptions options;
    // Fails when the headers and the library have incompatible versions.
    if (!WebPAnimEncoderOptionsInit(&options)) throw ClipError(path_.string() + ": this libwebp cannot animate");
    options.anim_params.loop_count = 0;  // loop for ever
    encoder_ = WebPAnimEncoderNew(width, height, &options);
    if (!encoder_) throw ClipError(path_.string() + ": the WebP animation cannot be started");
}

WebpClipEncoder::~WebpClipEncoder() { WebPAnimEncoderDelete(encoder_); }

// Computed from the frame count and not added up, so rounding cannot build up: frame 3 starts at
// 120 ms.
int WebpClipEncoder::timestampMs() const { return int(frames_ * 1000 / kClipFps); }

void WebpClipEncoder::add(const uint8_t* rgba) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) throw ClipError(path_.string() + ": this libwebp cannot encode");
    config.quality = kQuality;
    config.method = kMethod;
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) throw ClipError(path_.string() + ": this libwebp cannot encode");
    // Set before the import, which uses it to choose between ARGB and YUV storage.
    picture.use_argb = 1;
    picture.width = width_;
    picture.height = height_;
    const bool imported = WebPPictureImportRGBA(&picture, rgba, width_ * 4);
    const bool added = imported && WebPAnimEncoderAdd(encoder_, &picture, timestampMs(), &config);
    // Freed before the check so that the throwing path releases the picture too.
    WebPPictureFree(&picture);
    if (!added)
        throw ClipError(path_.string() + ": frame " + std::to_string(frames_) +
                        " could not be encoded: " + WebPAnimEncoderGetError(encoder_));
    ++frames_;
}

void WebpClipEncoder::finish() {
    if (frames_ == 0) throw ClipError(path_.string() + ": a clip needs at least one frame");
    WebPData data;
    WebPDataInit(&data);
    // The null picture marks the end of the animation and so gives the last frame its length:
    // after 10 frames the end is at 400 ms.
    if (!WebPAnimEncoderAdd(encoder_, nullptr, timestampMs(), nullptr) || !WebPAnimEncoderAssemble(encoder_, &data))
        throw ClipError(path_.string() + ": the WebP could not be put together: " + WebPAnimEncoderGetError(encoder_));
    // Frees the assembled bytes on every way out, including the throws below; data itself lives on
    // the stack.
    std::unique_ptr<WebPData, void (*)(WebPData*)> owned(&data, WebPDataClear);
    std::FILE* out = std::fopen(path_.c_str(), "wb");
    if (!out) throw ClipError(path_.string() + ": the file cannot be created");
    const bool written = std::fwrite(data.bytes, 1, data.size, out) == data.size;
    // fclose is tested first so the file is closed even after a short write. It also flushes, so a
    // full disk may show up only here.
    if (std::fclose(out) != 0 || !written) throw ClipError(path_.string() + ": the file could not be written");
}

}  // namespace cc
