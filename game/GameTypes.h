#pragma once
namespace cc {
class TypeRegistry;
}
/// Registers every behaviour type of the game, and the game's layers.
void registerGameTypes(cc::TypeRegistry& registry);
