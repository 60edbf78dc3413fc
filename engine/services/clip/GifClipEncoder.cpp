/*
 * Writes an animated GIF through cgif, with a separate colour table for each frame. The
 * constructor opens the file, add turns RGBA pixels into palette indices and passes them on, and
 * finish closes the file and checks the outcome. Call add at least once, then finish once; gif_ is
 * null after that, so no more frames can follow.
 */
#include "engine/services/clip/GifClipEncoder.h"

#include <cgif.h>

#include "engine/services/clip/GifPalette.h"

namespace cc {

namespace {

// A GIF's delays count hundredths of a second.
constexpr uint16_t kFrameDelay = uint16_t(100 / kClipFps);

}  // namespace

GifClipEncoder::GifClipEncoder(const std::filesystem::path& path, int width, int height)
    : path_(path), width_(width), height_(height) {
    CGIF_Config config{};
    config.path = path_.c_str();
    config.attrFlags = CGIF_ATTR_IS_ANIMATED | CGIF_ATTR_NO_GLOBAL_TABLE;
    // The casts to 16 bits rely on the size limits in openClipEncoder.
    config.width = uint16_t(width);
    config.height = uint16_t(height);
    config.numLoops = CGIF_INFINITE_LOOP;
    gif_ = cgif_newgif(&config);
    if (!gif_) throw ClipError(path_.string() + ": the GIF cannot be created");
}

GifClipEncoder::~GifClipEncoder() {
    // Reached with gif_ set only when finish did not close the file; the result is dropped because
    // a destructor must not throw.
    if (gif_) cgif_close(gif_);
}

void GifClipEncoder::add(const uint8_t* rgba) {
    const size_t pixels = size_t(width_) * size_t(height_);
    GifPalette palette(rgba, pixels);
    palette.indices(rgba, pixels, indices_);
    // A copy, because cgif's field is a non-const pointer.
    std::vector<uint8_t> colours = palette.colours();
    CGIF_FrameConfig frame{};
    frame.pLocalPalette = colours.data();
    frame.numLocalPaletteEntries = uint16_t(palette.size());
    frame.pImageData = indices_.data();
    frame.attrFlags = CGIF_FRAME_ATTR_USE_LOCAL_TABLE;
    frame.delay = kFrameDelay;
    if (cgif_addframe(gif_, &frame) != CGIF_OK)
        throw ClipError(path_.string() + ": frame " + std::to_string(frames_) + " could not be written");
    ++frames_;
}

void GifClipEncoder::finish() {
    if (frames_ == 0) throw ClipError(path_.string() + ": a clip needs at least one frame");
    const int result = cgif_close(gif_);
    // Cleared before the check, so a throw does not lead the destructor to close it again.
    gif_ = nullptr;
    if (result != CGIF_OK) throw ClipError(path_.string() + ": the GIF could not be written to the end");
}

}  // namespace cc
