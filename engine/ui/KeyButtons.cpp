/*
 * Sends key presses to on-screen buttons. When a key goes down, handleKeys finds the topmost
 * reachable button bound to it, presses and clicks it, and remembers it in heldBy_; when the key
 * comes up, the remembered button is released.
 */
#include "engine/ui/KeyButtons.h"

#include <algorithm>

namespace cc {

namespace {

Button* boundTo(Key key, const std::vector<ReachableButton>& reachable) {
    // The last one laid out is drawn on top.
    for (auto it = reachable.rbegin(); it != reachable.rend(); ++it)
        if (std::ranges::find(it->button->keys, key) != it->button->keys.end()) return it->button;
    return nullptr;
}

}  // namespace

bool KeyButtons::anyKeyMoved(const Input& input) {
    for (size_t k = 0; k < size_t(Key::Count); ++k)
        if (input.keyDown(Key(k)) || input.keyUp(Key(k))) return true;
    return false;
}

void KeyButtons::handleKeys(Input& input, const std::vector<UiElement>& elements, const UiRaycast& raycast) {
    const std::vector<ReachableButton> reachable = reachableButtons(elements, raycast);
    for (size_t k = 0; k < size_t(Key::Count); ++k) {
        const Key key = Key(k);
        if (input.keyDown(key))
            if (Button* b = boundTo(key, reachable)) {
                input.takeKey(key);
                heldBy_[k] = b;
                b->press();
                b->click();
            }
        // The release goes to the button remembered at key down, not to a fresh lookup, so it
        // arrives even if that button is now covered.
        if (input.keyUp(key))
            if (Button* b = heldBy_[k].get()) {
                heldBy_[k] = nullptr;
                b->release();
            }
    }
}

}  // namespace cc
