#pragma once
namespace cc {
class TypeRegistry;
}

/// The host bridge's game side: ads, the patch ad panels, the privacy notices and the toast.
void registerBridgeTypes(cc::TypeRegistry& registry);
