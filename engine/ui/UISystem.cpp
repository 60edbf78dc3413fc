/*
 * Routes one frame's input in a fixed order: press, move, release, then wheel, then keys. The
 * steps that hit-test rebuild elements_ first, because handlers run earlier in the frame may have
 * changed the tree. A press stores its button and scroll view, movement may turn it into a drag,
 * and the release decides between a click and the end of a drag before it forgets both.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace cc {

namespace {

/// The pointer of Input (origin top-left) in canvas units (origin bottom-left).
Vec2 canvasPointer(const Input& in) { return {in.pointer().x, kCanvasHeight - in.pointer().y}; }

// A graphic that is no raycast target lets the pointer through, unless an enabled button or scroll
// view sits on the same object.
bool catchesPointer(const GameObject& o) {
    for (auto& b : o.behaviours()) {
        if (!b->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(b.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<const Button*>(b.get()) || dynamic_cast<const ScrollView*>(b.get())) return true;
    }
    return false;
}

// Starts at o itself. A disabled T does not end the search; the climb goes on to the parent.
template <class T>
T* nearestAbove(GameObject* o) {
    for (; o; o = o->parent())
        if (T* t = o->getBehaviour<T>(); t && t->enabled()) return t;
    return nullptr;
}

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) { hookPainter(); }

void UISystem::hookPainter() {
    // Both systems live as long as the engine, so the painter is never removed.
    if (painterId_) return;
    if (auto* r = engine_.system<RenderSystem>())
        painterId_ = r->addPainter(RenderSystem::kUiLayer, [this](DrawList& l, const Letterbox& v) { paint(l, v); });
}

void UISystem::paint(DrawList& list, const Letterbox& view) {
    collectUiElements(engine_, elements_);
    painter_.paint(list, view, elements_);
    focus_.paint(list, canvasToPixels(view), elements_);
}

// Needs elements_ freshly collected, and the result points into it, so it lasts only until the
// next collect. The list is in drawing order, so walking it backwards meets the topmost element
// first. An element that is not interactable is still returned and hides what lies below it;
// callers check that flag.
const UiElement* UISystem::hitElement(Vec2 p) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const UiElement& e = *it;
        if (!e.blocksRaycasts || (e.clip && !e.clip->contains(p))) continue;
        if (!e.object->activeInHierarchy() || !catchesPointer(*e.object)) continue;
        // The point goes into the element's own units, so a rotated or scaled rectangle is tested
        // exactly; the clip above is already in canvas units.
        if (e.frame.rect.contains(e.frame.toCanvas.inverse().apply(p))) return &e;
    }
    return nullptr;
}

GameObject* UISystem::raycast(Vec2 canvasPoint) {
    collectUiElements(engine_, elements_);
    const UiElement* e = hitElement(canvasPoint);
    return e ? e->object : nullptr;
}

void UISystem::frameBegin() {
    hookPainter();
    const Input& in = engine_.input();
    Vec2 p = canvasPointer(in);
    if (in.pointerWentDown()) pointerDown(p);
    // Runs before the release is handled, so a last movement past the threshold still turns the
    // press into a drag and prevents the click.
    if (pointerIsDown_) pointerMove(p);
    if (in.pointerWentUp()) pointerUp(p, true);
    // A release taken by someone before us (a host overlay) still ends the press, but never clicks.
    else if (pointerIsDown_ && !in.pointerHeld()) pointerUp(p, false);
    routeWheel(p);
    routeKeys();
}

void UISystem::routeWheel(Vec2 p) {
    Input& in = engine_.input();
    if (in.wheel() == 0) return;
    collectUiElements(engine_, elements_);
    const UiElement* hit = hitElement(p);
    ScrollView* s = hit && hit->interactable ? nearestAbove<ScrollView>(hit->object) : nullptr;
    // The wheel is taken only when a scroll view will use it; otherwise it stays in the input for
    // others.
    if (s && s->wheelStep > 0) s->scrollWheel(in.takeWheel());
}

void UISystem::routeKeys() {
    Input& in = engine_.input();
    if (!KeyButtons::anyKeyMoved(in)) return;
    collectUiElements(engine_, elements_);
    const UiRaycast raycast = [this](Vec2 p) {
        const UiElement* e = hitElement(p);
        return e ? e->object : nullptr;
    };
    Button* before = focus_.focused();
    focus_.handleKeys(in, elements_, raycast);
    // The focused button has had its press; a key left over may be bound to a button of its own.
    keyButtons_.handleKeys(in, elements_, raycast);
    // A button the focus moved to inside a scroll view is brought into it.
    Button* now = focus_.focused();
    // Only a change of focus scrolls, so other keys leave the player's own scrolling alone.
    if (!now || now == before) return;
    ScrollView* s = nearestAbove<ScrollView>(now->gameObject().parent());
    if (auto frame = uiFrameOf(now->gameObject()); s && frame) s->reveal(canvasBounds(*frame));
}

void UISystem::pointerDown(Vec2 p) {
    pointerIsDown_ = true;
    downAt_ = p;
    dragging_ = false;
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    collectUiElements(engine_, elements_);
    const UiElement* hit = hitElement(p);
    if (!hit || !hit->interactable) return;
    // Button and scroll view are both remembered, since a press may still become either a click or
    // a drag.
    if (Button* b = nearestAbove<Button>(hit->object); b && b->press()) pressed_ = b;
    if (ScrollView* s = nearestAbove<ScrollView>(hit->object)) dragTarget_ = s;
}

void UISystem::pointerMove(Vec2 p) {
    ScrollView* s = dragTarget_.get();
    if (!s || !s->isActiveAndEnabled()) return;
    // Exactly 10 units is still a press. Once begun, the drag goes on even if the pointer comes
    // back within the threshold.
    if (!dragging_ && (p - downAt_).length() > kDragThreshold) {
        dragging_ = true;
        s->beginDrag(downAt_);
    }
    if (dragging_) s->drag(p);
}

void UISystem::pointerUp(Vec2 p, bool mayClick) {
    pointerIsDown_ = false;
    Button* b = pressed_.get();
    // release() stands before the other conditions so that it also runs after a drag or a lost
    // release; behind them, the button would stay pressed.
    if (b && b->release() && !dragging_ && mayClick) {
        collectUiElements(engine_, elements_);
        // Hit-tested again because the pointer must come up over the button that took the press.
        const UiElement* hit = hitElement(p);
        if (hit && hit->interactable && nearestAbove<Button>(hit->object) == b) b->click();
    }
    if (dragging_)
        if (ScrollView* s = dragTarget_.get()) s->endDrag();
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    dragging_ = false;
}

// Forgets the press in progress: a pointer held across the scene change neither drags nor clicks
// until it goes down again.
void UISystem::sceneUnloading() {
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    dragging_ = false;
    pointerIsDown_ = false;
}

}  // namespace cc
