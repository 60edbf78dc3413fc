#pragma once
// Steps on objects a scene may not have. Game code reaches a manager of another folder, a label, a
// panel or a button through these, so a scene built without one (the home screen has no HUD, a
// test scene holds only what it tests) skips the step instead of crashing.
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace cc {
class Button;
class Text;
}  // namespace cc

/// Calls `use` with the manager `slot` names, if there is one now. Returns whether there was:
/// `withManager(GUIManager::Instance, [](GUIManager& hud) { hud.hideButtonEject(); });`.
template <class T, class Use>
bool withManager(const cc::InstanceSlot<T>& slot, Use&& use) {
    T* manager = slot.get();
    if (manager) use(*manager);
    return manager != nullptr;
}

/// Shows or hides the object, when there is one.
void setActive(cc::GameObject* object, bool active);
void setActive(const cc::Ref<cc::GameObject>& object, bool active);
/// Shows or hides the object a behaviour sits on, when there is one.
template <class T>
void setActive(const cc::Ref<T>& behaviour, bool active) {
    if (T* b = behaviour.get()) b->gameObject().setActive(active);
}

/// Sets the label's text, when there is a label.
void setText(const cc::Ref<cc::Text>& label, const std::string& text);

/// Adds a click listener to the button, when there is one; `calls` names the handler it runs
/// ("Dial.Rotate"), directly or once a video asked for is watched, for scripts to find the button by.
void listen(const cc::Ref<cc::Button>& button, std::function<void()> listener, std::string calls = {});
