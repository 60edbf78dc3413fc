/*
 * Moves a keyboard focus among the reachable buttons and presses the focused one. A frame's keys
 * are handled in order: first the release of a held button, then the arrows, and Enter or Space
 * only if no arrow went down. The focus and the held button are stored apart, so the release
 * reaches the button that was pressed even after the focus has moved on.
 */
#include "engine/ui/UiFocus.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ReachableButtons.h"

namespace cc {

namespace {

constexpr float kRing = 4;          // the focus ring's width in canvas units
constexpr float kSidewaysCost = 2;  // a step off the arrow's line counts this much more than along it
const Color kRingColor{1, 1, 1, 1};

}  // namespace

void UiFocus::move(Vec2 direction, const std::vector<ReachableButton>& targets) {
    const ReachableButton* from = nullptr;
    for (const ReachableButton& t : targets)
        if (t.button == focused_.get()) from = &t;
    // This also happens when the focused button is no longer among the targets. The arrow's
    // direction plays no part in the choice.
    if (!from) {
        // The first arrow key: the button highest up, leftmost among those.
        const ReachableButton* first = nullptr;
        // Centres within 1 unit in height count as one row: of (300, 500.5) and (100, 500), the
        // second wins for being further left.
        for (const ReachableButton& t : targets)
            if (!first || t.box.center().y > first->box.center().y + 1 ||
                (std::abs(t.box.center().y - first->box.center().y) <= 1 && t.box.center().x < first->box.center().x))
                first = &t;
        focused_ = first ? first->button : nullptr;
        return;
    }
    const ReachableButton* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const ReachableButton& t : targets) {
        const Vec2 step = t.box.center() - from->box.center();
        const float along = step.x * direction.x + step.y * direction.y;
        if (t.button == from->button || along <= 0) continue;
        const float sideways = std::abs(step.x * direction.y - step.y * direction.x);
        // For the right arrow, a button 100 units straight ahead costs 100, while one 60 ahead and
        // 30 to the side costs 60 + 2 * 30 = 120, so the straight one wins although it is farther
        // away.
        const float cost = along + kSidewaysCost * sideways;
        if (cost < bestCost) best = &t, bestCost = cost;
    }
    // With nothing in that direction the focus stays where it is; it does not wrap round.
    if (best) focused_ = best->button;
}

void UiFocus::handleKeys(Input& input, const std::vector<UiElement>& elements, const Raycast& raycast) {
    const std::pair<Key, Vec2> arrows[] = {
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    if (Button* held = pressed_.get(); held && input.keyUp(pressedBy_)) {
        // Cleared before release() runs, so the button no longer counts as held while its release
        // is handled.
        pressed_ = nullptr;
        held->release();
    }
    bool moved = false;
    for (const auto& [key, direction] : arrows)
        if (input.keyDown(key)) {
            move(direction, reachableButtons(elements, raycast));
            moved = true;
        }
    // Space presses too, but only a focused button: without one it is the round's key.
    const Key press = input.keyDown(Key::Enter) ? Key::Enter : Key::Space;
    if (moved || !input.keyDown(press) || !focused_) return;
    // The focused button must still be in a fresh list of targets. If it is not, the key is left
    // untaken.
    for (const ReachableButton& t : reachableButtons(elements, raycast))
        if (t.button == focused_.get()) {
            // As a finger does: the press now, the release when the key comes up (a held launch).
            input.takeKey(press);
            pressed_ = t.button;
            pressedBy_ = press;
            t.button->press();
            // The click comes as the key goes down, whereas the pointer clicks on release.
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
        // Canvas y runs up and pixel y down, so the two corners have to be sorted again.
        const float x0 = std::min(a.x, c.x), y0 = std::min(a.y, c.y), x1 = std::max(a.x, c.x), y1 = std::max(a.y, c.y);
        // The ring scales with the view: 4 canvas units are 6 pixels at scale 1.5.
        const float w = kRing * std::abs(canvasToPixels.applyVector({1, 0}).x);
        list.fillRect({x0, y0, x1 - x0, w}, kRingColor);
        list.fillRect({x0, y1 - w, x1 - x0, w}, kRingColor);
        list.fillRect({x0, y0, w, y1 - y0}, kRingColor);
        list.fillRect({x1 - w, y0, w, y1 - y0}, kRingColor);
        return;
    }
}

}  // namespace cc
