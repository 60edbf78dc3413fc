#pragma once
namespace cc {
class TypeRegistry;
}

/// The vehicles: the roster and its templates, the drive, the wheels, the rider's hands and the gallery showcase.
void registerVehicleTypes(cc::TypeRegistry& registry);
