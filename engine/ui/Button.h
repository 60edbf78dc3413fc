#pragma once
// A button: a press when the pointer goes down on it, a release when that pointer comes up
// (wherever it is then), and a click when it comes up still on the button without the press
// having turned into a scroll view drag. Content binds handlers to each (onClick, onPress,
// onRelease); code adds listeners. A button that is not interactable ignores the pointer and is
// drawn greyed out, with everything under it. Keys bound to it (`keys`) press it as the pointer
// would while the player could reach it with the pointer: down is a press and a click, up the release.
#include <vector>

#include "engine/input/KeyNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace cc {

class Button : public Behaviour {
public:
    bool interactable = true;
    std::vector<HandlerCall> onClick, onPress, onRelease;
    /// The keys that press it (Escape on a panel's close button, Space on the play button).
    std::vector<Key> keys;
    UIEvent clickListeners, pressListeners, releaseListeners;
    /// The graphic that darkens while pressed; the graphic on the button's own object if unset.
    Ref<Graphic> targetGraphic;

    bool isPressed() const { return pressed_; }
    /// Whether the pointer (or a script) can use it now: active, enabled and interactable.
    bool usable() const { return interactable && isActiveAndEnabled(); }

    /// A click as a player makes it: runs the click handlers, then the listeners, when usable.
    bool click();
    /// Press and release as the pointer makes them (scripts use these for hold-and-release).
    bool press();
    bool release();
    /// Forgets a press without a release event (the object went away mid-press).
    void cancelPress() { pressed_ = false; }

    Graphic* graphic() const;

    static void describe(TypeInfo<Button>& t) {
        t.field("interactable", &Button::interactable)
            .field("onClick", &Button::onClick)
            .field("onPress", &Button::onPress)
            .field("onRelease", &Button::onRelease)
            .field("keys", &Button::keys)
            .field("targetGraphic", &Button::targetGraphic);
    }

protected:
    void onDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace cc
