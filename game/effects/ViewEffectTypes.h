#pragma once

namespace cc {
class TypeRegistry;
}

/// The course overview camera and the background fitting and trailing.
void registerViewEffectTypes(cc::TypeRegistry& registry);
