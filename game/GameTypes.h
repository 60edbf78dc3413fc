#pragma once
namespace cc {
class TypeRegistry;
}
/// Registers every behaviour type of the game, and the game's layers.
void registerGameTypes(cc::TypeRegistry& registry);
/// Names the layers the game's content uses ("Player", "VEHICLES", "GROUND", "UI"). Content names
/// layers, so this must run before any scene or template loads; registerGameTypes does it.
void defineGameLayers();
