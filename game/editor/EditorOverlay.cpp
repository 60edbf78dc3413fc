/*
 * Builds a scene template, as JSON, made only of coloured squares: thin stretched ones for the
 * grid, then a translucent box and a small handle when a piece is selected. Sorting orders stack
 * them as grid 498, box 500, handle 501.
 */
#include "game/editor/EditorOverlay.h"

#include <cmath>
#include <string>

using nlohmann::json;

namespace {

constexpr int kOrder = 500;  // over every piece of a course

json square(const std::string& name, double x, double y, double w, double h, const char* colour, int order) {
    return json{{"name", name},
                {"position", json::array({x, y})},
                {"scale", json::array({w, h})},
                {"behaviours",
                 json::array({json{
                     {"type", "SpriteRenderer"}, {"sprite", "square"}, {"color", colour}, {"sortingOrder", order}}})}};
}

// A line every metre, every fifth one stronger, over the view and a little beyond.
void gridLines(json& children, double cx, double cy, double halfHeight) {
    // Assumes a 16:9 view plus one metre each side: a half height of 9 gives 9 × 16 / 9 + 1 = 17.
    double halfWidth = halfHeight * 16.0 / 9.0 + 1;
    // Above a half height of 30 lines come every 5 metres and strong ones every 25, which keeps
    // the line count down when zoomed out.
    double step = halfHeight > 30 ? 5.0 : 1.0;
    // Thickness grows with the view, so lines look equally thick at every zoom: 0.036 at half
    // height 9, 0.09 for a strong one.
    double thin = halfHeight / 250;
    for (double x = std::floor((cx - halfWidth) / step) * step; x <= cx + halfWidth; x += step) {
        // x is a whole multiple of step, so lines stay fixed to the world as the view moves. With
        // step 1, -10 is strong and -7 is not.
        bool major = std::fmod(std::fabs(x), step * 5) < 1e-6;
        children.push_back(square("V" + std::to_string(children.size()), x, cy, thin * (major ? 2.5 : 1),
                                  halfHeight * 2 + 2, major ? "#FFFFFF80" : "#FFFFFF40", kOrder - 2));
    }
    for (double y = std::floor((cy - halfHeight - 1) / step) * step; y <= cy + halfHeight + 1; y += step) {
        bool major = std::fmod(std::fabs(y), step * 5) < 1e-6;
        children.push_back(square("H" + std::to_string(children.size()), cx, y, halfWidth * 2, thin * (major ? 2.5 : 1),
                                  major ? "#FFFFFF80" : "#FFFFFF40", kOrder - 2));
    }
}

}  // namespace

json EditorOverlay::build(double cx, double cy, double halfHeight, const std::optional<CourseDraft::Bounds>& selected) {
    json children = json::array();
    gridLines(children, cx, cy, halfHeight);
    if (selected) {
        const CourseDraft::Bounds& b = *selected;
        // Squares are placed by their centre, hence the midpoints of the bounds.
        children.push_back(square("Selection", (b.left + b.right) / 2, (b.bottom + b.top) / 2, b.right - b.left,
                                  b.top - b.bottom, "#FFD54F50", kOrder));
        children.push_back(square("Handle", b.right, b.top, kHandle, kHandle, "#FF7043", kOrder + 1));
    }
    return json{{"root", json{{"name", "EditorOverlay"}, {"children", children}}}};
}
