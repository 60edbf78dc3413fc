/*
 * Keeps one label in step with the last used input device and the charge mode, by comparing both
 * with the values last shown on every update and rewriting the text only when one differs.
 */
#include "game/settings/LaunchHint.h"

#include "engine/scene/Engine.h"
#include "game/core/MaybeMissing.h"
#include "game/settings/GameSettings.h"

namespace {

const char* hintText(cc::InputDevice device, bool tap) {
    if (device == cc::InputDevice::controller) return tap ? "按两次 A" : "按住 A";
    return tap ? "点击两次" : "按住发射";
}

}  // namespace

void LaunchHint::describe(cc::TypeInfo<LaunchHint>& t) { t.field("label", &LaunchHint::label); }

// Draws unconditionally: if the initial member values happened to match the real state, update
// would see no difference and the label would stay unwritten.
void LaunchHint::start() { show(); }

void LaunchHint::update() {
    if (engine().input().lastDevice() != shownFor_ || GameSettings::tapToCharge() != shownTap_) show();
}

void LaunchHint::show() {
    shownFor_ = engine().input().lastDevice();
    shownTap_ = GameSettings::tapToCharge();
    setText(label, hintText(shownFor_, shownTap_));
}
