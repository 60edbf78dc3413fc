#pragma once
// The root of a UI tree: a 1280x720 reference rectangle scaled to fill the game's 16:9 view.
// Canvases draw over the world, lower `sortingOrder` first; within one canvas children draw after
// their parent and later siblings on top. A canvas inside another canvas's tree is part of it.
#include "engine/render/AnimatedVisual.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;

    static void describe(TypeInfo<Canvas>& t) { t.field("sortingOrder", &Canvas::sortingOrder); }
};

/// Fades and locks a whole UI subtree: `alpha` multiplies every graphic below it, a group that is
/// not `interactable` makes its buttons and scroll views ignore the pointer, and one that does not
/// `blocksRaycasts` lets the pointer through to whatever lies under it.
class CanvasGroup : public Behaviour, public AnimatedVisual {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Animations fade a group through its alpha; its colour is white.
    Color animatedColor() const override { return Color{1, 1, 1, alpha}; }
    void setAnimatedColor(const Color& c) override { alpha = c.a; }
    void setAnimatedAlpha(float a) override { alpha = a; }

    static void describe(TypeInfo<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace cc
