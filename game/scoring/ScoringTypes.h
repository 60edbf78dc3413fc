#pragma once
namespace cc {
class TypeRegistry;
}

/// The round's score, the HUD and the end panel, and the missions.
void registerScoringTypes(cc::TypeRegistry& registry);
