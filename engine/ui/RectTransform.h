#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle. Canvas units are reference
// pixels of the 1280x720 canvas, x to the right and y up (0,0 at the lower left).
//
// Anchors pick a point or a span of the parent rectangle (0..1 on each axis); `size` is added to
// the anchor span, so with equal anchors it is simply the width and height, and with anchors
// (0,0)-(1,1) a size of (0,0) fills the parent. The object's local position is the offset of the
// pivot from its anchor point, and its local rotation and scale turn and scale the element about
// its pivot, so animations and tweens move UI by moving the transform.
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};

    /// The offset of the pivot from the anchor point (the object's local position).
    Vec2 anchoredPosition() const { return transform().localPosition(); }
    void setAnchoredPosition(Vec2 p) { transform().setLocalPosition(p); }
    /// The element's width and height in its own units, from its parent's current rectangle.
    Vec2 rectSize() const;
    float width() const { return rectSize().x; }
    float height() const { return rectSize().y; }

    static void describe(TypeInfo<RectTransform>& t) {
        t.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("size", &RectTransform::size);
    }
};

}  // namespace cc
