#pragma once
namespace cc {
class TypeRegistry;
}

/// The round's pooled effects (dust, blood, gear bits), wheel smoke, fireworks and the coin pop-up.
void registerEffectTypes(cc::TypeRegistry& registry);
