#pragma once
// Content: on an object with a Canvas. The toast template "TIP" (content/templates/TIP.json) holds,
// as its first child, an object with the Text that shows the message.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"

/// The in-game toast: a short text over the whole UI that goes 0.7 seconds of game time later
/// (so one shown while the game stands still waits for it to run again). Toasts are independent:
/// several can be up at once, the newest on top. Callers take the first TIP in the scene.
class TIP : public cc::Behaviour {
public:
    static constexpr float kSeconds = 0.7f;

    cc::TemplateRef Msg;
    cc::Ref<cc::Canvas> _Canvas;

    void ShowMessage(const std::string& msg);

    static void describe(cc::TypeInfo<TIP>& t) { t.handler("ShowMessage", &TIP::ShowMessage); }

protected:
    void start() override { findTemplateAndCanvas(); }

private:
    void findTemplateAndCanvas();
    cc::Routine removeLater(cc::Ref<cc::GameObject> toast);
};
