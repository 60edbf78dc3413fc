#pragma once
// The buttons a player could press now without the pointer: usable, interactable, and on top where
// their centre is (a dialog's backdrop covers what is behind it); or scrolled out of their scroll
// view while that view is on top, for the view to bring them in (unless a button of their own, a
// card's lock badge, covers their centre: that one is reached instead). The keyboard's focus and the keys bound to buttons reach only these.
#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"

namespace cc {

struct ReachableButton {
    Button* button;
    UiRect box;  // in canvas units
};

/// Which object the pointer would hit at a canvas point (UISystem::raycast).
using UiRaycast = std::function<GameObject*(Vec2)>;

std::vector<ReachableButton> reachableButtons(const std::vector<UiElement>& elements, const UiRaycast& raycast);

}  // namespace cc
