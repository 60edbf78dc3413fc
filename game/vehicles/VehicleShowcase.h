#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/vehicles/VehiclesCreatePlayer.h"

/// Parks vehicles with their riders for a look at them (the vehicle gallery scene): at its first
/// frame it creates every template of `vehicles` at its spawn point and seats a rider in seat
/// pose 0. With `release` the vehicles and riders are let go with their motors off, so they
/// settle under gravity as they would stand before a launch; else they stay frozen as made.
class VehicleShowcase : public cc::Behaviour {
public:
    cc::Ref<VehiclesCreatePlayer> vehicles;
    bool release = false;

    static void describe(cc::TypeInfo<VehicleShowcase>& t) {
        t.field("vehicles", &VehicleShowcase::vehicles).field("release", &VehicleShowcase::release);
    }

protected:
    void start() override;
};
