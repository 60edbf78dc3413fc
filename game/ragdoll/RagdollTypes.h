#pragma once
namespace cc {
class TypeRegistry;
}

/// The figure: its movement, its parts and their hits, its colours and face, and slow motion on a hard hit.
void registerRagdollTypes(cc::TypeRegistry& registry);
