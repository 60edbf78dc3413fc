/*
 * Turns an animated GIF or WebP file into full-canvas RGBA frames with a delay in milliseconds for
 * each. decodeClip() picks the decoder by file extension. The GIF path paints palette indices onto
 * a canvas itself, while the WebP path takes frames libwebp has already composed. Both release
 * their decoder before they throw on a frame that cannot be read.
 */
#include "ClipDecoder.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace cc::test {

namespace {

DecodedClip decodeGif(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) throw std::runtime_error(path + ": " + GifErrorString(error));
    if (DGifSlurp(gif) != GIF_OK) {
        const std::string reason = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        throw std::runtime_error(path + ": " + reason);
    }
    DecodedClip clip;
    clip.width = gif->SWidth;
    clip.height = gif->SHeight;
    // Starts fully transparent and is kept from frame to frame, so a frame that covers a small
    // rectangle still yields a whole picture.
    std::vector<uint8_t> canvas(size_t(clip.width) * size_t(clip.height) * 4, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const ColorMapObject* colours = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        GraphicsControlBlock control{};
        // Without a graphics control block giflib reports -1 as the transparent index, which
        // matches no pixel.
        DGifSavedExtensionToGCB(gif, i, &control);
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index == control.TransparentColor || !colours || index >= colours->ColorCount) continue;
                // The frame's offset is added before scaling to 4 bytes: on a canvas 100 wide, Top
                // 2, y 1, Left 10 and x 5 give (3 * 100 + 15) * 4 = 1260.
                uint8_t* p = &canvas[(size_t(d.Top + y) * size_t(clip.width) + size_t(d.Left + x)) * 4];
                const GifColorType& c = colours->Colors[index];
                p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
            }
        clip.frames.push_back(canvas);
        // GIF delays count hundredths of a second, so 5 becomes 50 ms.
        clip.delaysMs.push_back(control.DelayTime * 10);
    }
    DGifCloseFile(gif, &error);
    return clip;
}

DecodedClip decodeWebp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Points into bytes without copying, so bytes must outlive the decoder. A file that cannot be
    // opened leaves it empty and ends in the exception below.
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder) throw std::runtime_error(path + ": not an animated WebP libwebp can read");
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    DecodedClip clip;
    clip.width = int(info.canvas_width);
    clip.height = int(info.canvas_height);
    int previousMs = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* pixels = nullptr;
        int timestampMs = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestampMs)) {
            WebPAnimDecoderDelete(decoder);
            throw std::runtime_error(path + ": frame " + std::to_string(clip.frames.size()) + " does not decode");
        }
        // The pixel buffer belongs to the decoder and is reused for the next frame, hence the
        // copy.
        clip.frames.emplace_back(pixels, pixels + size_t(clip.width) * size_t(clip.height) * 4);
        // Timestamps mark the end of a frame counted from the start of the clip: 100 and then 250
        // give delays of 100 and 150.
        clip.delaysMs.push_back(timestampMs - previousMs);
        previousMs = timestampMs;
    }
    WebPAnimDecoderDelete(decoder);
    return clip;
}

}  // namespace

DecodedClip decodeClip(const std::string& path) {
    const std::string ext = path.substr(path.find_last_of('.') + 1);
    if (ext == "gif" || ext == "GIF") return decodeGif(path);
    if (ext == "webp" || ext == "WEBP") return decodeWebp(path);
    throw std::runtime_error(path + ": not a .gif or .webp clip");
}

}  // namespace cc::test
