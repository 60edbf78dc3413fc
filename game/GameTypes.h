#pragma once
namespace cc {
class TypeRegistry;
}
/// Registers every behaviour type of the game: one register function per game folder.
void registerGameTypes(cc::TypeRegistry& registry);
/// Names the layers the game's content uses ("Player", "VEHICLES", "GROUND", "UI", "AREAS",
/// "ARROW") and keeps the course's trigger areas to the figure. Content names layers, so this must
/// run before any scene or template loads; the game session does it once per engine.
void defineGameLayers();
