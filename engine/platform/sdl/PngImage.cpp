#include "engine/platform/sdl/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace cc {

RgbaImage readPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error(path + ": cannot be read as an image: " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error(path + ": cannot be converted to RGBA: " + SDL_GetError());
    RgbaImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.pixels.resize(size_t(img.width) * size_t(img.height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.pixels[size_t(y) * size_t(img.width)], static_cast<uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

void writePng(const std::string& path, const RgbaImage& image) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(path + ": cannot make a surface: " + SDL_GetError());
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error(path + ": cannot be written: " + IMG_GetError());
}

}  // namespace cc
