/*
 * Turns steps on absent objects into no-ops: each function resolves its pointer or reference once
 * and returns quietly, logging nothing.
 */
#include "game/core/MaybeMissing.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void setActive(cc::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

// Goes through the pointer overload, so both share one null check.
void setActive(const cc::Ref<cc::GameObject>& object, bool active) { setActive(object.get(), active); }

void setText(const cc::Ref<cc::Text>& label, const std::string& text) {
    if (cc::Text* t = label.get()) t->text = text;
}

void listen(const cc::Ref<cc::Button>& button, std::function<void()> listener, std::string calls) {
    if (cc::Button* b = button.get()) b->clickListeners.addListener(std::move(listener), std::move(calls));
}
