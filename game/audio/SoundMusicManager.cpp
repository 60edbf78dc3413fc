/*
 * Turns two mute flags into what the scene's players let through, what the switch buttons show and
 * what is stored. start() reads the flags from the settings; a flip then changes its flag first,
 * because saving, muting the players and updating the buttons all read it afterwards. The
 * interface sounds go through playOn, which checks the effects switch and the slot, so a short
 * list or an empty reference just means silence.
 */
#include "game/audio/SoundMusicManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/storage/StoredKeys.h"

void SoundMusicManager::describe(cc::TypeInfo<SoundMusicManager>& t) {
    t.field("btns", &SoundMusicManager::btns)
        .field("ads", &SoundMusicManager::ads)
        .field("MusicSound", &SoundMusicManager::MusicSound)
        .field("AnimateSound", &SoundMusicManager::AnimateSound)
        .field("AnimateSoundEnd", &SoundMusicManager::AnimateSoundEnd)
        .field("SuccessSound", &SoundMusicManager::SuccessSound)
        .field("ClickBtn", &SoundMusicManager::ClickBtn)
        .field("Camera", &SoundMusicManager::Camera)
        .field("UnlockMap", &SoundMusicManager::UnlockMap)
        .field("Bomb", &SoundMusicManager::Bomb)
        .handler("MuteMusic", &SoundMusicManager::MuteMusic)
        .handler("MuteSound", &SoundMusicManager::MuteSound)
        .handler("ChangeMuteAll", &SoundMusicManager::ChangeMuteAll)
        .handler("AnimateSoundCall", &SoundMusicManager::AnimateSoundCall)
        .handler("AnimateSoundCallEnd", &SoundMusicManager::AnimateSoundCallEnd)
        .handler("SuccessSoundCall", &SoundMusicManager::SuccessSoundCall)
        .handler("TapIAP", &SoundMusicManager::TapIAP)
        .handler("CameraSound", &SoundMusicManager::CameraSound)
        .handler("Unlockmap", &SoundMusicManager::Unlockmap)
        .handler("Explosion", &SoundMusicManager::Explosion)
        .handler("TurnoffExplosion", &SoundMusicManager::TurnoffExplosion);
}

// Without a settings store or a stored value, both switches count as on. The mutes are applied
// before the music starts, so music that is switched off is not heard even briefly.
void SoundMusicManager::start() {
    const cc::SettingsStore* settings = StoredKeys::store();
    muteMusic = settings && settings->getInt(StoredKeys::MUSIC, 0) != 0;
    muteSound = settings && settings->getInt(StoredKeys::SOUND, 0) != 0;
    showSwitches();
    ChangeMuteAll();
    // The music is started when effects are on; whether it is heard is the music switch's mute.
    cc::SoundPlayer* music = slot(0);
    if (!muteSound && music && !music->isPlaying()) {
        music->loop = true;
        music->play();
    }
}

cc::SoundPlayer* SoundMusicManager::slot(size_t index) const { return index < ads.size() ? ads[index].get() : nullptr; }

// A player that is listed in ads and also found in the audio system is set twice to the same
// value, which changes nothing.
void SoundMusicManager::ChangeMuteAll() {
    auto apply = [this](cc::SoundPlayer& p) { p.mute = p.isMusic() ? muteMusic : muteSound; };
    for (auto& entry : ads)
        if (cc::SoundPlayer* p = entry.get()) apply(*p);
    // Players the list does not name (an explosion's bang, the round's effect slots) too.
    for (cc::SoundPlayer* p : cc::AudioSystem::of(engine()).players()) apply(*p);
}

// Writes 1 for muted and 0 for heard, the form start() reads back, and saves at once. Without a
// store the flip still holds for this manager.
void SoundMusicManager::store(const char* key, bool muted) {
    if (cc::SettingsStore* settings = StoredKeys::store()) {
        settings->setInt(key, muted ? 1 : 0);
        settings->save();
    }
}

// Buttons are told "on", the opposite of the mute: a stored 1 for music makes muteMusic true and
// sends false to button 0. With fewer than two buttons, the missing ones are skipped.
void SoundMusicManager::showSwitches() {
    const bool on[] = {!muteMusic, !muteSound};
    for (size_t i = 0; i < 2 && i < btns.size(); ++i)
        if (cc::GameObject* button = btns[i].get()) engine().sendMessage(*button, "_Status", on[i]);
}

void SoundMusicManager::MuteMusic() {
    muteMusic = !muteMusic;
    store(StoredKeys::MUSIC, muteMusic);
    ChangeMuteAll();
    showSwitches();
}

void SoundMusicManager::MuteSound() {
    muteSound = !muteSound;
    store(StoredKeys::SOUND, muteSound);
    ChangeMuteAll();
    showSwitches();
}

void SoundMusicManager::playOn(size_t slotIndex, const cc::AudioClipRef& clip) {
    cc::SoundPlayer* player = slot(slotIndex);
    if (!muteSound && player) player->playOneShot(clip);
}

void SoundMusicManager::AnimateSoundCall() { playOn(1, AnimateSound); }
void SoundMusicManager::AnimateSoundCallEnd() { playOn(2, AnimateSoundEnd); }
void SoundMusicManager::SuccessSoundCall() { playOn(3, SuccessSound); }
void SoundMusicManager::TapIAP() { playOn(4, ClickBtn); }
void SoundMusicManager::CameraSound() { playOn(5, Camera); }
void SoundMusicManager::Unlockmap() { playOn(6, UnlockMap); }
void SoundMusicManager::Explosion() { playOn(7, Bomb); }

// The member pointer lets a caller choose the sound without holding a manager.
void SoundMusicManager::playInScene(cc::Engine& engine, void (SoundMusicManager::*sound)()) {
    if (SoundMusicManager* manager = engine.findFirst<SoundMusicManager>()) (manager->*sound)();
}

// Goes to the slot directly, since playOn does nothing while effects are muted.
void SoundMusicManager::TurnoffExplosion() {
    if (cc::SoundPlayer* p = slot(7)) p->stop();
}
