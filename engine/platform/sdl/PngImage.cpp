#include "engine/platform/sdl/PngImage.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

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

namespace {

/// A new file of this process beside `path` ("shot.png.tmp-PID-N"), opened for writing.
std::FILE* createTemporaryBeside(const std::string& path, std::string& temporary) {
    for (int attempt = 1; attempt <= 100; ++attempt) {  // a name left by an earlier shot is passed over
        temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return ::fdopen(fd, "wb");
        if (errno != EEXIST) break;
    }
    throw std::runtime_error(path + ": cannot be written: " + std::strerror(errno));
}

}  // namespace

// Written to a file of its own and renamed into place, so a reader never sees half a picture and
// whatever stood at the path (a FIFO, an older picture) is replaced instead of written into.
void writePng(const std::string& path, const RgbaImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    std::string temporary;
    std::FILE* file = createTemporaryBeside(path, temporary);
    bool written = png_image_write_to_stdio(&png, file, 0, image.pixels.data(), 0, nullptr) != 0;
    std::string reason = written ? "" : png.message;
    if (std::fclose(file) != 0 && written) written = false, reason = std::strerror(errno);
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) written = false, reason = std::strerror(errno);
    if (!written) {
        std::remove(temporary.c_str());
        throw std::runtime_error(path + ": cannot be written: " + reason);
    }
}

}  // namespace cc
