#pragma once

namespace cc {
class TypeRegistry;
}

/// The vehicle shop, the vehicle trial, and the ad-tied panels and toast they use.
void registerShopTypes(cc::TypeRegistry& registry);
