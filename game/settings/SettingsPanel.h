#pragma once
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The settings panel (content/templates/settings/SettingsPanel.json), opened by the gear on the
/// home screen and in the pause panel. Every change is stored and applied at once: the music and
/// effects loudness (each a slider with a fill, a value label and steps down and up, under the
/// MUSIC and SOUND switches), the language, the charge mode, reduce motion and the window mode.
/// It sits on an object that stays active, so the stored loudness reaches the sound when the scene
/// starts, with the panel closed. Escape (or a phone's back key, a controller's B) presses its close
/// button and goes no further: it neither pauses nor asks to quit. The controls are shown for the
/// device the player used last: keyboard keys, or a controller's buttons.
class SettingsPanel : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> panel;
    cc::Ref<cc::Image> musicFill, soundFill;
    cc::Ref<cc::GameObject> musicTrack, soundTrack;
    cc::Ref<cc::Text> musicValue, soundValue, languageValue, chargeValue, motionValue, windowValue;
    cc::Ref<cc::Text> controlsText;

    void Open();
    void Close();
    bool isOpen() const;
    void MusicDown();
    void MusicUp();
    void SoundDown();
    void SoundUp();
    /// A press on a slider's track: the loudness where the pointer is, to the nearest step.
    void MusicAtPointer();
    void SoundAtPointer();
    void SwitchLanguage();
    void SwitchChargeMode();
    void SwitchReduceMotion();
    void SwitchWindowMode();

    static void describe(cc::TypeInfo<SettingsPanel>& t);

protected:
    void start() override;
    void update() override;

private:
    void setMusic(int percent);
    void setSound(int percent);
    int percentAtPointer(const cc::Ref<cc::GameObject>& track, int fallback) const;
    bool fullScreenNow() const;
    void show();
    void showControls();

    cc::InputDevice controlsShownFor_ = cc::InputDevice::keyboard;
};
