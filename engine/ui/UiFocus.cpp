#include "engine/ui/UiFocus.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace cc {

namespace {

constexpr float kRing = 4;          // the focus ring's width in canvas units
constexpr float kSidewaysCost = 2;  // a step off the arrow's line counts this much more than along it
const Color kRingColor{1, 1, 1, 1};

/// Whether what the pointer hits is the button's own object or one of its children (a card's lock
/// badge over its middle still leaves the card on top).
bool hitsOwnObject(const GameObject* hit, const Button& b) {
    for (; hit; hit = hit->parent())
        if (hit == &b.gameObject()) return true;
    return false;
}

}  // namespace

std::vector<UiFocus::Target> UiFocus::reachable(const std::vector<UiElement>& elements, const Raycast& raycast) const {
    std::vector<Target> out;
    for (const UiElement& e : elements) {
        Button* b = e.object->getBehaviour<Button>();
        if (!b || !b->usable() || !e.interactable || !e.blocksRaycasts) continue;
        const UiRect box = canvasBounds(e.frame);
        if (hitsOwnObject(raycast(box.center()), *b) || scrolledOutOfView(*e.object, box, raycast))
            out.push_back({b, box});
    }
    return out;
}

bool UiFocus::scrolledOutOfView(const GameObject& object, const UiRect& box, const Raycast& raycast) {
    const ScrollView* view = nullptr;
    for (const GameObject* o = object.parent(); o && !view; o = o->parent())
        if (const ScrollView* s = o->getBehaviour<ScrollView>(); s && s->enabled()) view = s;
    if (!view) return false;
    auto viewport = uiFrameOf(view->gameObject());
    if (!viewport) return false;
    const UiRect vb = canvasBounds(*viewport);
    if (vb.contains(box.min) && vb.contains(box.max())) return false;  // in view: it must be on top itself
    // Out of view, it is reachable while the view itself is on top: scrolling will bring it in.
    for (const GameObject* top = raycast(vb.center()); top; top = top->parent())
        if (top == &view->gameObject()) return true;
    return false;
}

void UiFocus::move(Vec2 direction, const std::vector<Target>& targets) {
    const Target* from = nullptr;
    for (const Target& t : targets)
        if (t.button == focused_.get()) from = &t;
    if (!from) {
        // The first arrow key: the button highest up, leftmost among those.
        const Target* first = nullptr;
        for (const Target& t : targets)
            if (!first || t.box.center().y > first->box.center().y + 1 ||
                (std::abs(t.box.center().y - first->box.center().y) <= 1 && t.box.center().x < first->box.center().x))
                first = &t;
        focused_ = first ? first->button : nullptr;
        return;
    }
    const Target* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
        const Vec2 step = t.box.center() - from->box.center();
        const float along = step.x * direction.x + step.y * direction.y;
        if (t.button == from->button || along <= 0) continue;
        const float sideways = std::abs(step.x * direction.y - step.y * direction.x);
        const float cost = along + kSidewaysCost * sideways;
        if (cost < bestCost) best = &t, bestCost = cost;
    }
    if (best) focused_ = best->button;
}

void UiFocus::handleKeys(Input& input, const std::vector<UiElement>& elements, const Raycast& raycast) {
    const std::pair<Key, Vec2> arrows[] = {
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    bool moved = false;
    for (const auto& [key, direction] : arrows)
        if (input.keyDown(key)) {
            move(direction, reachable(elements, raycast));
            moved = true;
        }
    if (moved || !input.keyDown(Key::Enter) || !focused_) return;
    for (const Target& t : reachable(elements, raycast))
        if (t.button == focused_.get()) {
            input.takeKey(Key::Enter);
            t.button->click();
            return;
        }
}

void UiFocus::paint(DrawList& list, const Affine2& canvasToPixels, const std::vector<UiElement>& elements) const {
    const Button* b = focused_.get();
    if (!b || !b->usable()) return;
    for (const UiElement& e : elements) {
        if (e.object != &b->gameObject()) continue;
        const UiRect box = canvasBounds(e.frame);
        const Vec2 a = canvasToPixels.apply(box.min - Vec2{kRing, kRing});
        const Vec2 c = canvasToPixels.apply(box.max() + Vec2{kRing, kRing});
        const float x0 = std::min(a.x, c.x), y0 = std::min(a.y, c.y), x1 = std::max(a.x, c.x), y1 = std::max(a.y, c.y);
        const float w = kRing * std::abs(canvasToPixels.applyVector({1, 0}).x);
        list.fillRect({x0, y0, x1 - x0, w}, kRingColor);
        list.fillRect({x0, y1 - w, x1 - x0, w}, kRingColor);
        list.fillRect({x0, y0, w, y1 - y0}, kRingColor);
        list.fillRect({x1 - w, y0, w, y1 - y0}, kRingColor);
        return;
    }
}

}  // namespace cc
