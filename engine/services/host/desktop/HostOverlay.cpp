/*
 * Finds what lies under a point in the host's flat element list and draws that list into the
 * letterboxed view. All three functions rely on bottom-first order: painting walks forward, so
 * later elements cover earlier ones, and the action lookup walks backward.
 */
#include "engine/services/host/desktop/HostOverlay.h"

namespace cc {

std::string overlayActionAt(const std::vector<OverlayElement>& elements, Vec2 point) {
    // Elements without an action are passed over, so a button still answers beneath a plain box
    // drawn on top of it.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (!it->action.empty() && it->rect.contains(point)) return it->action;
    return "";
}

bool overlayCovers(const std::vector<OverlayElement>& elements, Vec2 point) {
    for (const auto& e : elements)
        if (e.rect.contains(point)) return true;
    return false;
}

void paintOverlay(DrawList& list, const Letterbox& view, const std::vector<OverlayElement>& elements) {
    const float s = view.scale();
    // Text rectangles are given y-up in canvas units; this maps them onto the view's pixels.
    const Affine2 textToPixels{s, 0, 0, -s, float(view.x), float(view.y) + kCanvasHeight * s};
    for (const auto& e : elements) {
        PixelRect px{float(view.x) + e.rect.x * s, float(view.y) + e.rect.y * s, e.rect.w * s, e.rect.h * s};
        if (e.fill.a > 0) list.fillRect(px, e.fill);
        if (e.text.empty()) continue;
        TextDraw t;
        t.runs = {{e.text, e.textColor}};
        t.fontSize = e.fontSize;
        // Flips y-down to y-up: a box at y 664, 56 high, gets 720 - 664 - 56 = 0, the canvas
        // bottom.
        t.rectMin = {e.rect.x, kCanvasHeight - e.rect.y - e.rect.h};
        t.rectSize = {e.rect.w, e.rect.h};
        t.toPixels = textToPixels;
        t.align = TextAlign::Center;
        t.valign = TextVAlign::Middle;
        t.wrap = true;
        list.addText(std::move(t));
    }
}

}  // namespace cc
