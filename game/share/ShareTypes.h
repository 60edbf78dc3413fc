#pragma once

namespace cc {
class TypeRegistry;
}

/// The share dialog's types.
void registerShareTypes(cc::TypeRegistry& registry);
