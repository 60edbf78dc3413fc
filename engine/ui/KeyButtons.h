#pragma once
// Keys bound to buttons (Button::keys): a key going down presses and clicks the reachable button it
// is bound to, and the key coming up releases it, so a held key charges as a held finger does. The
// key is then taken: nothing after the UI sees it.
#include <array>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Handle.h"
#include "engine/ui/ReachableButtons.h"

namespace cc {

class KeyButtons {
public:
    /// Whether any key went down or up this frame (there may be work for handleKeys).
    static bool anyKeyMoved(const Input& input);
    void handleKeys(Input& input, const std::vector<UiElement>& elements, const UiRaycast& raycast);

private:
    std::array<Ref<Button>, size_t(Key::Count)> heldBy_;  // the button each held key pressed
};

}  // namespace cc
