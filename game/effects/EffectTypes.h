#pragma once

namespace cc {
class TypeRegistry;
}

/// The course overview camera, the background fitting and trailing, the round's camera effects
/// (ground framing, the slow-motion cue, the impact shake), its pooled effects (dust, blood, gear
/// bits), wheel smoke, fireworks and the coin pop-up.
void registerEffectTypes(cc::TypeRegistry& registry);
