/*
 * Connects the panel's buttons and sliders to GameSettings. A handler works out the new value,
 * stores it, applies it to the engine where that is needed and calls show, which reads the
 * settings again and does not use the handler's value. A loudness clamped on its way into the
 * store therefore appears clamped on the panel. The only state kept here is the device the
 * controls text was written for, which update compares with the current one.
 */
#include "game/settings/SettingsPanel.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/WindowMode.h"
#include "engine/scene/Engine.h"
#include "engine/ui/TextLanguage.h"
#include "engine/ui/UiLayout.h"
#include "game/core/MaybeMissing.h"
#include "game/settings/GameSettings.h"

namespace {

constexpr const char* kKeyboardControls = "空格 发射 · E 弹射 · R 重来 · P 暂停 · Esc 返回";
constexpr const char* kControllerControls = "A 发射 · Y 弹射 · X 重来 · Start 暂停 · B 返回";

std::string percentText(int percent) { return std::to_string(percent) + "%"; }

// The image takes a fraction and the label a percentage: 70 fills 0.7 of the bar and reads "70%".
void showLevel(const cc::Ref<cc::Image>& fill, const cc::Ref<cc::Text>& value, int percent) {
    if (cc::Image* f = fill.get()) f->setFillAmount(float(percent) / 100);
    setText(value, percentText(percent));
}

}  // namespace

void SettingsPanel::describe(cc::TypeInfo<SettingsPanel>& t) {
    t.field("panel", &SettingsPanel::panel)
        .field("musicFill", &SettingsPanel::musicFill)
        .field("soundFill", &SettingsPanel::soundFill)
        .field("musicTrack", &SettingsPanel::musicTrack)
        .field("soundTrack", &SettingsPanel::soundTrack)
        .field("musicValue", &SettingsPanel::musicValue)
        .field("soundValue", &SettingsPanel::soundValue)
        .field("languageValue", &SettingsPanel::languageValue)
        .field("chargeValue", &SettingsPanel::chargeValue)
        .field("motionValue", &SettingsPanel::motionValue)
        .field("windowValue", &SettingsPanel::windowValue)
        .field("controlsText", &SettingsPanel::controlsText)
        .handler("Open", &SettingsPanel::Open)
        .handler("Close", &SettingsPanel::Close)
        .handler("MusicDown", &SettingsPanel::MusicDown)
        .handler("MusicUp", &SettingsPanel::MusicUp)
        .handler("SoundDown", &SettingsPanel::SoundDown)
        .handler("SoundUp", &SettingsPanel::SoundUp)
        .handler("MusicAtPointer", &SettingsPanel::MusicAtPointer)
        .handler("SoundAtPointer", &SettingsPanel::SoundAtPointer)
        .handler("SwitchLanguage", &SettingsPanel::SwitchLanguage)
        .handler("SwitchChargeMode", &SettingsPanel::SwitchChargeMode)
        .handler("SwitchReduceMotion", &SettingsPanel::SwitchReduceMotion)
        .handler("SwitchWindowMode", &SettingsPanel::SwitchWindowMode);
}

void SettingsPanel::start() {
    GameSettings::applyVolumes(engine());
    // Has to come before show, which takes the language from TextLanguage and not from the store.
    GameSettings::applyLanguage(engine());
    show();
}

void SettingsPanel::update() {
    // Only the controls line depends on the device, so the other labels are not rewritten here.
    if (engine().input().lastDevice() != controlsShownFor_) showControls();
}

void SettingsPanel::Open() {
    // Refreshes the labels before they become visible, because the window mode may have changed
    // while the panel was closed.
    show();
    // Over whatever opened it: the pause layer goes to the top of the HUD when the round pauses.
    gameObject().setAsLastSibling();
    setActive(panel, true);
}

void SettingsPanel::Close() { setActive(panel, false); }

// A panel reference that is not set counts as closed.
bool SettingsPanel::isOpen() const { return panel && panel->activeSelf(); }

// The order matters: applyVolumes takes no value and reads the stored one, so applying first would
// repeat the old loudness. Without a store the write is lost and the music stays at its default of
// 100.
void SettingsPanel::setMusic(int percent) {
    GameSettings::setMusicVolume(percent);
    GameSettings::applyVolumes(engine());
    show();
}

void SettingsPanel::setSound(int percent) {
    GameSettings::setSoundVolume(percent);
    GameSettings::applyVolumes(engine());
    show();
}

// May go below 0 or, in the Up handlers, above 100; the setters clamp it. The step is relative, so
// a stored 75 goes to 65 and not to a multiple of ten.
void SettingsPanel::MusicDown() { setMusic(GameSettings::musicVolume() - GameSettings::kVolumeStep); }
void SettingsPanel::MusicUp() { setMusic(GameSettings::musicVolume() + GameSettings::kVolumeStep); }
void SettingsPanel::SoundDown() { setSound(GameSettings::soundVolume() - GameSettings::kVolumeStep); }
void SettingsPanel::SoundUp() { setSound(GameSettings::soundVolume() + GameSettings::kVolumeStep); }

// Example: on a track starting at x 200 and 400 wide, a pointer at 330 lies 0.325 along, which is
// 3.25 steps, rounded to 3, so 30 percent. A pointer beyond either end gives a value outside 0 to
// 100, which setMusic and setSound clamp through GameSettings. Without a usable track the
// fallback, the current loudness, is simply stored again.
int SettingsPanel::percentAtPointer(const cc::Ref<cc::GameObject>& track, int fallback) const {
    const cc::GameObject* object = track.get();
    std::optional<cc::UiFrame> frame = object ? cc::uiFrameOf(*object) : std::nullopt;
    if (!frame) return fallback;
    const cc::UiRect box = cc::canvasBounds(*frame);
    // Guards the division below: with no width the result could be infinite or not a number, and
    // converting that to int is undefined.
    if (box.size.x <= 0) return fallback;
    const float along = (engine().input().pointer().x - box.min.x) / box.size.x;
    const float steps = std::round(along * 100 / GameSettings::kVolumeStep);
    return int(steps) * GameSettings::kVolumeStep;
}

void SettingsPanel::MusicAtPointer() { setMusic(percentAtPointer(musicTrack, GameSettings::musicVolume())); }
void SettingsPanel::SoundAtPointer() { setSound(percentAtPointer(soundTrack, GameSettings::soundVolume())); }

void SettingsPanel::SwitchLanguage() {
    cc::TextLanguage& language = cc::TextLanguage::of(engine());
    // Toggles from the language on screen, not the stored one. The two can differ when the run
    // chose its own language, and toggling the stored value could then leave the visible language
    // unchanged.
    const bool english = !language.english();
    GameSettings::setEnglish(english);
    language.choose(english);
    show();
}

// Nothing has to be applied: LaunchHint compares the setting on each update and rewrites its own
// text.
void SettingsPanel::SwitchChargeMode() {
    GameSettings::setTapToCharge(!GameSettings::tapToCharge());
    show();
}

void SettingsPanel::SwitchReduceMotion() {
    GameSettings::setReduceMotion(!GameSettings::reduceMotion());
    show();
}

// The live window is asked first, since its mode can differ from the stored one. The stored choice
// answers only when there is no WindowMode system, with windowed as the default.
bool SettingsPanel::fullScreenNow() const {
    const cc::WindowMode* window = engine().system<cc::WindowMode>();
    return window ? window->fullscreen() : GameSettings::fullScreen(false);
}

void SettingsPanel::SwitchWindowMode() {
    // Taken once before the write: without a WindowMode system fullScreenNow reads the store, so
    // asking again after setFullScreen would give the new mode and flip it back.
    const bool fullScreen = !fullScreenNow();
    GameSettings::setFullScreen(fullScreen);
    if (cc::WindowMode* window = engine().system<cc::WindowMode>()) window->setFullscreen(fullScreen);
    show();
}

// Language and window mode come from the running engine, the other values from the stored
// settings, so the panel shows what is in effect even where the store differs.
void SettingsPanel::show() {
    showLevel(musicFill, musicValue, GameSettings::musicVolume());
    showLevel(soundFill, soundValue, GameSettings::soundVolume());
    setText(languageValue, cc::TextLanguage::of(engine()).english() ? "English" : "中文");
    setText(chargeValue, GameSettings::tapToCharge() ? "点击两次" : "按住");
    setText(motionValue, GameSettings::reduceMotion() ? "开" : "关");
    setText(windowValue, fullScreenNow() ? "全屏" : "窗口");
    showControls();
}

void SettingsPanel::showControls() {
    // Recording the device here is what stops update from calling again until the player changes
    // device.
    controlsShownFor_ = engine().input().lastDevice();
    // Every device other than a controller gets the keyboard text.
    setText(controlsText, controlsShownFor_ == cc::InputDevice::controller ? kControllerControls : kKeyboardControls);
}
