#include "engine/platform/sdl/PngImage.h"

#include <png.h>

#include <stdexcept>

namespace cc {

RgbaImage readPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw std::runtime_error(path + ": cannot be read as an image: " + png.message);
    png.format = PNG_FORMAT_RGBA;
    RgbaImage img;
    img.width = int(png.width);
    img.height = int(png.height);
    img.pixels.resize(size_t(img.width) * size_t(img.height));
    if (!png_image_finish_read(&png, nullptr, img.pixels.data(), 0, nullptr)) {
        std::string reason = png.message;
        png_image_free(&png);
        throw std::runtime_error(path + ": cannot be read as an image: " + reason);
    }
    return img;
}

void writePng(const std::string& path, const RgbaImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(path + ": cannot be written: " + png.message);
}

}  // namespace cc
