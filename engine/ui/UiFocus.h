#pragma once
// The keyboard's way through the UI: the arrow keys (a controller's d-pad and stick) move a visible
// focus to the nearest button in their direction, Enter or Space (a controller's A) presses the
// focused one, and the key coming up releases it. Only a reachable button (ReachableButtons.h) can
// have the focus.
// The focus shows as a ring around its button from the first arrow key on.
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ReachableButtons.h"
#include "engine/ui/UiLayout.h"

namespace cc {

class UiFocus {
public:
    using Raycast = UiRaycast;

    /// This frame's arrow keys and Enter, over the UI as laid out now.
    void handleKeys(Input& input, const std::vector<UiElement>& elements, const Raycast& raycast);
    /// The ring around the focused button, when it is still reachable.
    void paint(DrawList& list, const Affine2& canvasToPixels, const std::vector<UiElement>& elements) const;
    Button* focused() const { return focused_.get(); }
    /// Puts the ring away; the next arrow key starts again from the first button.
    void clear() { focused_ = nullptr; }

private:
    void move(Vec2 direction, const std::vector<ReachableButton>& targets);

    Ref<Button> focused_;
    Ref<Button> pressed_;  // pressed by the key below, until it comes up
    Key pressedBy_ = Key::Enter;
};

}  // namespace cc
