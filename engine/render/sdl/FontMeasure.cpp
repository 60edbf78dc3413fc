/*
 * Measures text with fonts opened on first use, one for each pixel size, and kept open until
 * destruction.
 */
#include "engine/render/sdl/FontMeasure.h"

#include <SDL2/SDL_ttf.h>

#include "engine/render/sdl/FontLocator.h"

namespace cc {

struct FontMeasure::Fonts {
    std::string path;
    std::map<int, TTF_Font*> open;
    std::string measured;  // the piece being measured, as the C string SDL_ttf reads

    TTF_Font* at(int size) {
        // A size that failed to open stays null in the map, so the next call tries it again.
        TTF_Font*& f = open[size];
        if (!f) f = TTF_OpenFontIndex(path.c_str(), size, 0);
        return f;
    }
};

FontMeasure::FontMeasure() : fonts_(std::make_unique<Fonts>()) {
    fonts_->path = locateCjkFont("");
    // TTF_Init runs only when a path was found, and found_ records its success, so the destructor
    // calls TTF_Quit exactly when it is owed.
    found_ = !fonts_->path.empty() && TTF_Init() == 0;
}

FontMeasure::~FontMeasure() {
    for (auto& [size, f] : fonts_->open)
        if (f) TTF_CloseFont(f);
    if (found_) TTF_Quit();
}

float FontMeasure::width(std::string_view text, int pixelSize) {
    TTF_Font* f = found_ ? fonts_->at(pixelSize) : nullptr;
    if (!f) return 0;
    fonts_->measured.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, fonts_->measured.c_str(), &w, &h);
    return float(w);
}

float FontMeasure::lineSkip(int pixelSize) {
    TTF_Font* f = found_ ? fonts_->at(pixelSize) : nullptr;
    return f ? float(TTF_FontLineSkip(f)) : 0;
}

}  // namespace cc
