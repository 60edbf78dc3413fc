#pragma once
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"
#include "engine/scene/TypeRegistry.h"

/// The round's effect sounds: body hits, bone breaks, vehicle breaks, the fireworks and the coin
/// chime. Nothing plays while sound effects are switched off; the switches are read once, when
/// the scene starts.
///
/// Slot 0 plays body hits, slot 1 bone breaks, slot 2 vehicle breaks, the fireworks and the
/// chime. Hits, bones and breaks wait for their slot to fall silent (a flurry of impacts is one
/// sound at a time); the fireworks and the chime always play, over whatever slot 2 plays.
class SoundScript : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<SoundScript> Instance;

    // Configuration (scene data).
    std::vector<cc::Ref<cc::SoundPlayer>> ads;
    std::vector<cc::AudioClipRef> clipBodyHit;      // at least 3
    std::vector<cc::AudioClipRef> clipBoneBreak;    // at least 3
    std::vector<cc::AudioClipRef> clipBeakVehicle;  // at least 2
    cc::AudioClipRef clipFireWork;
    cc::AudioClipRef SuccesSound;

    // State.
    bool muteMusic = false;
    bool muteSound = false;

    void _PlayClipHitBody();
    void _PlayClipBoneBreak();
    void _playClipBreakVehicle();
    void playClip_fireWork();
    void SuccessSoundCallBack();

    static void describe(cc::TypeInfo<SoundScript>& t);

protected:
    void created() override;

private:
    cc::SoundPlayer* slot(size_t index) const;
    /// A random one of the first `choices` clips, on the slot, if the slot is silent.
    void playWhenSilent(size_t slotIndex, const std::vector<cc::AudioClipRef>& clips, int choices);
    void playOver(size_t slotIndex, const cc::AudioClipRef& clip);
    // Its own draws, so which hit is heard never changes what the round's other random picks give.
    cc::Random picks_{17};
};
