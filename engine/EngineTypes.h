#pragma once
namespace cc {
class TypeRegistry;
class Engine;
/// Registers every behaviour type the engine itself provides (bodies, sprites, UI, ...).
void registerEngineTypes(TypeRegistry& registry);
}  // namespace cc
