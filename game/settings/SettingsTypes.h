#pragma once

namespace cc {
class TypeRegistry;
}

/// The settings panel's types.
void registerSettingsTypes(cc::TypeRegistry& registry);
