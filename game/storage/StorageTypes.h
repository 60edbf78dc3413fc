#pragma once
namespace cc {
class TypeRegistry;
}

/// The progress kept in the store and the keyed angle table the scenes fill.
void registerStorageTypes(cc::TypeRegistry& registry);
