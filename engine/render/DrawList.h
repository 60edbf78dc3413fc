#pragma once
// One frame of drawing in window pixels (origin top-left, y down), built by the world painter,
// the UI and the overlays, then handed whole to the backend. Consecutive fills share one mesh,
// so a backend draws a run of shapes with one geometry call; a run holds either opaque fills only
// or translucent ones only, so the backend draws the opaque runs without blending.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/scene/Math.h"

namespace cc {

/// Laid out like SDL's vertex (position, 8-bit colour, texture coordinate) so the SDL backend
/// can pass the array as it is.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    PixelRect intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

/// A band of pixel rows, from `top` down to `bottom`; empty when top is not above bottom.
struct PixelRows {
    float top, bottom;
    bool empty() const { return top >= bottom; }
};

/// Whether a fill of this colour hides what is under it: its alpha byte is 255.
bool isOpaque(Color color);

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// A stretch of text in one colour; a '\n' inside breaks the line.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

/// A label to draw: its runs laid out inside a rectangle given in the label's own units (y up),
/// mapped to pixels by `toPixels`. The backend picks the pixel font size from the map's scale.
struct TextDraw {
    std::vector<TextRun> runs;
    float fontSize = 32;
    Vec2 rectMin, rectSize;
    Affine2 toPixels;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    float lineSpacing = 1.0f;
    bool wrap = false;
};

class DrawList {
public:
    enum class Kind { Mesh, Text, Clip };
    struct Item {
        Kind kind = Kind::Mesh;
        uint32_t firstIndex = 0, indexCount = 0;  // Mesh: a range of indices()
        bool opaque = false;                      // Mesh: every fill of the range has alpha 255
        size_t text = 0;                          // Text: index into texts()
        std::optional<PixelRect> clip;            // Clip: the clip from here on (none = whole target)
    };

    void clear();
    /// Sets room aside for a frame of that many vertices and labels, so that a frame drawing more
    /// than the ones before it does not allocate.
    void reserve(size_t vertices, size_t texts);
    /// A convex polygon in pixels, counter- or clockwise. One wholly outside the clip or the kept
    /// rows is left out.
    void fillConvex(const Vec2* points, size_t n, Color color);
    /// A convex polygon in local units, mapped to pixels.
    void fillConvex(const std::vector<Vec2>& local, const Affine2& toPixels, Color color);
    void fillRect(const PixelRect& r, Color color);
    void addText(TextDraw text);
    /// A label slot to fill in place: its run list keeps the memory of the frame before, so a list
    /// drawn again each frame does not allocate.
    TextDraw& addText();
    /// Fills after it keep only the pixel rows from `top` to `bottom`: a painter that knows what
    /// it draws later covers the other rows leaves their pixels out. keepAllRows ends that.
    void keepRows(PixelRows rows);
    void keepAllRows();
    /// Clips everything after it to `r` intersected with the clip already in force.
    void pushClip(const PixelRect& r);
    void popClip();

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Item>& items() const { return items_; }
    std::span<const TextDraw> texts() const { return {texts_.data(), textCount_}; }
    /// Number of polygons filled this frame (what tests and the profile count).
    size_t fillCount() const { return fills_; }

private:
    Item& meshItem(bool opaque);
    /// Whether the polygon's bounds miss the clip or the kept rows.
    bool outsideView(const Vec2* points, size_t n, float& top, float& bottom) const;
    /// The polygon cut to the kept rows, in rowsCut_.
    void cutToRows(const Vec2* points, size_t n);
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Item> items_;
    std::vector<TextDraw> texts_;  // slots kept across frames; the first textCount_ are this frame's
    size_t textCount_ = 0;
    std::vector<PixelRect> clipStack_;
    std::vector<Vec2> scratch_;
    PixelRows rows_{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    std::vector<Vec2> rowsCut_, rowsHalf_;  // a polygon cut to the kept rows, and half way there
    size_t fills_ = 0;
};

}  // namespace cc
