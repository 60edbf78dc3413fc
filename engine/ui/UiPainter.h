#pragma once
// Draws the laid-out UI elements over the world: images (sprite or flat colour, with fill) and
// text labels, faded by their canvas groups, greyed under non-interactable buttons, darkened while
// pressed, clipped by scroll views.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UiLayout.h"

namespace cc {

/// Canvas units (y up) → window pixels of the view.
Affine2 canvasToPixels(const Letterbox& view);

/// The colour a graphic is drawn in after fading and greying.
Color displayedColor(Color color, float alpha, bool greyed, bool pressed);

class UiPainter {
public:
    void paint(DrawList& list, const Letterbox& view, const std::vector<UiElement>& elements);
};

}  // namespace cc
