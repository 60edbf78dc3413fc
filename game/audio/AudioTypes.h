#pragma once
namespace cc {
class TypeRegistry;
}

/// The game's sound: the scene sound manager with its switches and the round's effect player.
void registerAudioTypes(cc::TypeRegistry& registry);
