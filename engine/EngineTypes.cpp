#include "engine/EngineTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace cc {

void registerEngineTypes(TypeRegistry& registry) {
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<SoundPlayer>("SoundPlayer");
    (void)registry;
}

}  // namespace cc
