#pragma once

namespace cc {
class TypeRegistry;
}

/// The home screen, the map selection and the panel helpers.
void registerMenuTypes(cc::TypeRegistry& registry);
