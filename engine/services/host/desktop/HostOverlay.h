#pragma once
// What the desktop host draws over the game: a flat list of boxes with optional centred text, in
// canvas pixels (1280x720, origin top-left), bottom first. A box with an action is a button.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Math.h"

namespace cc {

struct OverlayElement {
    PixelRect rect;
    Color fill;
    std::string text;
    float fontSize = 24;
    Color textColor = {1, 1, 1, 1};
    std::string action;  // non-empty: a button that does this when clicked
};

/// The action of the topmost button under `point`, or "" when none is.
std::string overlayActionAt(const std::vector<OverlayElement>& elements, Vec2 point);
/// Whether `point` lies on any element.
bool overlayCovers(const std::vector<OverlayElement>& elements, Vec2 point);
/// Draws the elements into `list` inside the game's letterboxed view.
void paintOverlay(DrawList& list, const Letterbox& view, const std::vector<OverlayElement>& elements);

}  // namespace cc
