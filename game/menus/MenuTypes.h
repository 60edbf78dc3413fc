#pragma once

namespace cc {
class TypeRegistry;
}

/// The home screen, the map selection, the vehicle shop and trial, and the panel helpers.
void registerMenuTypes(cc::TypeRegistry& registry);
