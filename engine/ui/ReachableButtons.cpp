#include "engine/ui/ReachableButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace cc {

namespace {

Button* buttonAtOrAbove(GameObject* o) {
    for (; o; o = o->parent())
        if (Button* b = o->getBehaviour<Button>(); b && b->enabled()) return b;
    return nullptr;
}

bool isInside(const GameObject* o, const GameObject& ancestor) {
    for (o = o->parent(); o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

/// Whether a usable button of the object's own (a card's lock badge) covers its centre: the pointer
/// would press that one there, so the keyboard goes to it too.
bool coveredByOwnButton(const GameObject& object, const UiRect& box, const std::vector<UiElement>& elements) {
    for (const UiElement& e : elements) {
        const Button* b = e.object->getBehaviour<Button>();
        if (b && b->usable() && e.interactable && e.blocksRaycasts && isInside(e.object, object) &&
            canvasBounds(e.frame).contains(box.center()))
            return true;
    }
    return false;
}

bool scrolledOutOfView(const GameObject& object, const UiRect& box, const std::vector<UiElement>& elements,
                       const UiRaycast& raycast) {
    const ScrollView* view = nullptr;
    for (const GameObject* o = object.parent(); o && !view; o = o->parent())
        if (const ScrollView* s = o->getBehaviour<ScrollView>(); s && s->enabled()) view = s;
    if (!view) return false;
    auto viewport = uiFrameOf(view->gameObject());
    if (!viewport) return false;
    const UiRect vb = canvasBounds(*viewport);
    if (vb.contains(box.min) && vb.contains(box.max())) return false;  // in view: it must be on top itself
    if (coveredByOwnButton(object, box, elements)) return false;
    // Out of view, it is reachable while the view itself is on top: scrolling will bring it in.
    for (const GameObject* top = raycast(vb.center()); top; top = top->parent())
        if (top == &view->gameObject()) return true;
    return false;
}

}  // namespace

std::vector<ReachableButton> reachableButtons(const std::vector<UiElement>& elements, const UiRaycast& raycast) {
    std::vector<ReachableButton> out;
    for (const UiElement& e : elements) {
        Button* b = e.object->getBehaviour<Button>();
        if (!b || !b->usable() || !e.interactable || !e.blocksRaycasts) continue;
        const UiRect box = canvasBounds(e.frame);
        if (buttonAtOrAbove(raycast(box.center())) == b || scrolledOutOfView(*e.object, box, elements, raycast))
            out.push_back({b, box});
    }
    return out;
}

}  // namespace cc
