/*
 * Adds the two sound behaviours to the type registry under their own class names.
 */
#include "game/audio/AudioTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/audio/SoundMusicManager.h"
#include "game/audio/SoundScript.h"

void registerAudioTypes(cc::TypeRegistry& registry) {
    registry.add<SoundMusicManager>("SoundMusicManager");
    registry.add<SoundScript>("SoundScript");
}
