#include "engine/EngineTypes.h"

#include "engine/scene/TypeRegistry.h"

namespace cc {

void registerEngineTypes(TypeRegistry& registry) {
    (void)registry;
}

}  // namespace cc
