#pragma once

namespace cc {
class TypeRegistry;
}

/// The camera effects of the round: ground framing, the slow-motion cue, the impact shake.
void registerEffectTypes(cc::TypeRegistry& registry);
