#include "engine/ui/ReachableButtons.h"

#include "engine/scene/GameObject.h"

namespace cc {

namespace {

Button* buttonAtOrAbove(GameObject* o) {
    for (; o; o = o->parent())
        if (Button* b = o->getBehaviour<Button>(); b && b->enabled()) return b;
    return nullptr;
}

}  // namespace

std::vector<ReachableButton> reachableButtons(const std::vector<UiElement>& elements, const UiRaycast& raycast) {
    std::vector<ReachableButton> out;
    for (const UiElement& e : elements) {
        Button* b = e.object->getBehaviour<Button>();
        if (!b || !b->usable() || !e.interactable || !e.blocksRaycasts) continue;
        const UiRect box = canvasBounds(e.frame);
        if (buttonAtOrAbove(raycast(box.center())) == b) out.push_back({b, box});
    }
    return out;
}

}  // namespace cc
