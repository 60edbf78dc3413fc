#pragma once
// The keyboard's way through the UI: the arrow keys move a visible focus to the nearest button in
// their direction, Enter presses the focused one. Only a button the pointer could press now is
// reachable: usable, and on top where its centre is (a dialog's backdrop covers what is behind it);
// or scrolled out of its scroll view while that view is on top, for the view to bring it in.
// The focus shows as a ring around its button from the first arrow key on.
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"

namespace cc {

class Input;

class UiFocus {
public:
    /// Which object the pointer would hit at a canvas point (UISystem::raycast).
    using Raycast = std::function<GameObject*(Vec2)>;

    /// This frame's arrow keys and Enter, over the UI as laid out now.
    void handleKeys(Input& input, const std::vector<UiElement>& elements, const Raycast& raycast);
    /// The ring around the focused button, when it is still reachable.
    void paint(DrawList& list, const Affine2& canvasToPixels, const std::vector<UiElement>& elements) const;
    Button* focused() const { return focused_.get(); }
    /// Puts the ring away; the next arrow key starts again from the first button.
    void clear() { focused_ = nullptr; }

private:
    struct Target {
        Button* button;
        UiRect box;
    };
    std::vector<Target> reachable(const std::vector<UiElement>& elements, const Raycast& raycast) const;
    static bool scrolledOutOfView(const GameObject& object, const UiRect& box, const Raycast& raycast);
    void move(Vec2 direction, const std::vector<Target>& targets);

    Ref<Button> focused_;
};

}  // namespace cc
