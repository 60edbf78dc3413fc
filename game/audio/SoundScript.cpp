/*
 * Plays the round's effects as one-shots on three slots, in one of two ways. playWhenSilent drops
 * a sound while its slot is busy, without queueing it, and playOver adds it to whatever is
 * sounding. Both first check muteSound, which created() reads from the same stored keys
 * SoundMusicManager writes.
 */
#include "game/audio/SoundScript.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/storage/StoredKeys.h"

void SoundScript::describe(cc::TypeInfo<SoundScript>& t) {
    t.field("ads", &SoundScript::ads)
        .field("clipBodyHit", &SoundScript::clipBodyHit)
        .field("clipBoneBreak", &SoundScript::clipBoneBreak)
        .field("clipBeakVehicle", &SoundScript::clipBeakVehicle)
        .field("clipFireWork", &SoundScript::clipFireWork)
        .field("SuccesSound", &SoundScript::SuccesSound)
        .handler("_PlayClipHitBody", &SoundScript::_PlayClipHitBody)
        .handler("_PlayClipBoneBreak", &SoundScript::_PlayClipBoneBreak)
        .handler("_playClipBreakVehicle", &SoundScript::_playClipBreakVehicle)
        .handler("playClip_fireWork", &SoundScript::playClip_fireWork)
        .handler("SuccessSoundCallBack", &SoundScript::SuccessSoundCallBack);
}

// A missing store counts as not muted, as it does in SoundMusicManager::start().
void SoundScript::created() {
    Instance = this;
    const cc::SettingsStore* store = StoredKeys::store();
    muteMusic = store && store->getInt(StoredKeys::MUSIC, 0) != 0;
    muteSound = store && store->getInt(StoredKeys::SOUND, 0) != 0;
    cc::logDebug(std::string("sound effects muted: ") + (muteSound ? "true" : "false"));
}

cc::SoundPlayer* SoundScript::slot(size_t index) const { return index < ads.size() ? ads[index].get() : nullptr; }

// The empty check comes before the draw, which needs at least one clip to choose from. The bound
// is the smaller of choices and the list size: with 2 clips and 3 choices it is 2, so the pick is
// index 0 or 1 and stays inside the list.
void SoundScript::playWhenSilent(size_t slotIndex, const std::vector<cc::AudioClipRef>& clips, int choices) {
    cc::SoundPlayer* player = slot(slotIndex);
    if (muteSound || !player || player->isPlaying() || clips.empty()) return;
    const int pick = picks_.range(0, std::min(choices, int(clips.size())));
    player->playOneShot(clips[size_t(pick)]);
}

void SoundScript::playOver(size_t slotIndex, const cc::AudioClipRef& clip) {
    cc::SoundPlayer* player = slot(slotIndex);
    if (!muteSound && player) player->playOneShot(clip);
}

void SoundScript::_PlayClipHitBody() { playWhenSilent(0, clipBodyHit, 3); }
void SoundScript::_PlayClipBoneBreak() { playWhenSilent(1, clipBoneBreak, 3); }
void SoundScript::_playClipBreakVehicle() { playWhenSilent(2, clipBeakVehicle, 2); }
void SoundScript::playClip_fireWork() { playOver(2, clipFireWork); }
void SoundScript::SuccessSoundCallBack() { playOver(2, SuccesSound); }
