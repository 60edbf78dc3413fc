/*
 * Shows each toast by cloning a template under this object's canvas, writing the message into the
 * clone's first child and starting a routine that removes it later. Every clone has its own timer,
 * so toasts can overlap.
 */
#include "game/bridge/TIP.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/ui/Text.h"

void TIP::findTemplateAndCanvas() {
    Msg.name = "TIP";
    _Canvas = gameObject().getBehaviour<cc::Canvas>();
    if (!_Canvas)
        cc::logError("TIP on \"" + gameObject().path() + "\" has no Canvas on its object; toasts cannot show");
}

void TIP::ShowMessage(const std::string& msg) {
    if (Msg.empty()) findTemplateAndCanvas();  // asked for before this one first started
    cc::Canvas* canvas = _Canvas.get();
    if (!canvas) {
        cc::logError("TIP: no canvas to show \"" + msg + "\" on");
        return;
    }
    cc::GameObject& toast = engine().instantiate(Msg.name, &canvas->gameObject());
    cc::GameObject* label = toast.child(0);
    // A missing label is only logged; the toast still appears and is still removed on time.
    if (cc::Text* text = label ? label->getBehaviour<cc::Text>() : nullptr)
        text->text = msg;
    else
        cc::logError("the toast template \"" + Msg.name + "\" has no text label as its first child");
    toast.setAsLastSibling();
    if (!toast.activeSelf()) toast.setActive(true);
    startRoutine(removeLater(&toast));
}

// Holds a reference, not a raw pointer, because the toast may be destroyed during the wait; get()
// then yields null and nothing is done.
cc::Routine TIP::removeLater(cc::Ref<cc::GameObject> toast) {
    co_await cc::waitSeconds(kSeconds);
    if (cc::GameObject* t = toast.get()) engine().destroy(t);
}
