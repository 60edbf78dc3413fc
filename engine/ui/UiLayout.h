#pragma once
// Lays out the UI trees: where each element's rectangle is on the canvas, how faded it is, whether
// it may take the pointer and what clips it. Painting and pointer routing both walk this list, so
// what the player sees is what the pointer hits.
#include <optional>
#include <vector>

#include "engine/render/Affine2.h"

namespace cc {

class Engine;
class GameObject;

/// A rectangle by its lower-left corner and size.
struct UiRect {
    Vec2 min, size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    UiRect intersect(const UiRect& o) const;
};

/// An element's rectangle in its own units and the map from those units to the canvas.
struct UiFrame {
    Affine2 toCanvas;
    UiRect rect;
};

/// The frame of a canvas: the whole 1280x720 reference rectangle.
UiFrame canvasFrame();
/// The frame of `child` inside its parent's frame: laid out by its RectTransform, or, for a
/// plain object, its parent's rectangle moved by its transform.
UiFrame childFrame(const UiFrame& parent, const GameObject& child);
/// The frame of any object under a canvas; nothing for objects outside every UI tree.
std::optional<UiFrame> uiFrameOf(const GameObject& object);
/// The axis-aligned canvas box around a frame's rectangle.
UiRect canvasBounds(const UiFrame& frame);

struct UiElement {
    GameObject* object = nullptr;
    UiFrame frame;
    float alpha = 1;             // product of the canvas groups on the way down
    bool greyed = false;         // on or under a button that is not interactable
    bool interactable = true;    // no canvas group above turned interaction off
    bool blocksRaycasts = true;  // no canvas group above lets the pointer through
    std::optional<UiRect> clip;  // canvas box that clips it (scroll views)
    int clipDepth = 0;           // how many clipping views it is inside
};

/// Every active UI object of the scene in drawing order: canvases by sorting order (then scene
/// order), each tree depth-first with children after their parent.
void collectUiElements(const Engine& engine, std::vector<UiElement>& out);

}  // namespace cc
