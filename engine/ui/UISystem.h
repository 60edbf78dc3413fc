#pragma once
// The UI's part in the frame: at the start of each frame it routes the pointer to the topmost
// element under it (buttons get press, release and click; scroll views get drags), and at render
// time it draws every canvas over the world.
//
// Only the topmost element that catches the pointer (a raycast-target graphic, a button, a scroll
// view) is hit; the nearest button and scroll view at or above it handle the pointer. A press that
// moves more than kDragThreshold canvas units inside a scroll view becomes a drag and no longer
// clicks on release. The wheel goes to the scroll view under the pointer. The keyboard reaches
// buttons too: through the focus (UiFocus), which scrolls a button it moves to inside a scroll view
// into its view, and through the keys bound to them (KeyButtons).
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"
#include "engine/ui/KeyButtons.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace cc {

class Button;
class Engine;
class ScrollView;

class UISystem : public EngineSystem {
public:
    static constexpr float kDragThreshold = 10.0f;

    /// Hooks its painter into the engine's RenderSystem (now, or at the first frame if the
    /// RenderSystem is added later).
    explicit UISystem(Engine& engine);

    void frameBegin() override;
    void sceneUnloading() override;
    void paint(DrawList& list, const Letterbox& view);

    /// The topmost element that catches the pointer at a canvas point (y up), or nullptr.
    GameObject* raycast(Vec2 canvasPoint);
    /// The button the arrow keys have focused, if any.
    Button* focused() const { return focus_.focused(); }
    /// Puts the focus ring away.
    void clearFocus() { focus_.clear(); }
    /// The UI as laid out at the last routing or painting.
    const std::vector<UiElement>& elements() const { return elements_; }

private:
    void pointerDown(Vec2 p);
    void pointerUp(Vec2 p, bool mayClick);
    void pointerMove(Vec2 p);
    /// The wheel scrolls the scroll view under the pointer, which then takes it.
    void routeWheel(Vec2 p);
    void routeKeys();
    const UiElement* hitElement(Vec2 p) const;
    void hookPainter();

    Engine& engine_;
    UiPainter painter_;
    UiFocus focus_;
    KeyButtons keyButtons_;
    std::vector<UiElement> elements_;
    int painterId_ = 0;
    Ref<Button> pressed_;
    Ref<ScrollView> dragTarget_;
    bool dragging_ = false;
    bool pointerIsDown_ = false;
    Vec2 downAt_;
};

}  // namespace cc
