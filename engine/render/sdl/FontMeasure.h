#pragma once
// Measures text in the labels' font as the SDL renderer draws it, without a window: for checking
// that labels fit their boxes.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace cc {

class FontMeasure {
public:
    /// The font locateCjkFont finds; found() is false when there is none.
    FontMeasure();
    ~FontMeasure();
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    bool found() const { return found_; }
    /// The width of `text` in pixels at `pixelSize`, 0 when the font cannot be opened at that size.
    float width(std::string_view text, int pixelSize);
    /// The distance between lines at `pixelSize`.
    float lineSkip(int pixelSize);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
    bool found_ = false;
};

}  // namespace cc
