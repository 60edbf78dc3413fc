#pragma once
namespace cc {
class TypeRegistry;
}

/// The launch control and the launch markers of its on-foot poses.
void registerCoreTypes(cc::TypeRegistry& registry);
