#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/vehicles/VehiclesCreatePlayer.h"

class VehiclesMovement;

/// The vehicle roster of the round scene: maps a vehicle's name to its template and creates the
/// selected one for the launch control.
///
/// Content: `vehicles_` lists one template (with its spawn point) per name of the roster, in the
/// roster's order.
class VehiclesManager : public cc::Behaviour {
public:
    /// The roster created last.
    static inline cc::InstanceSlot<VehiclesManager> Instance;

    /// The roster's names, in template order.
    static constexpr const char* kNames[] = {"强力椅", "儿童摩托", "病床",     "气垫板", "吉普SUV", "哈雷摩托",
                                             "山地车", "小客车",   "吉普炸弹", "推土机", "购物车"};
    static constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));

    // ---- configuration ----
    cc::Ref<VehiclesCreatePlayer> vehicles_;

    // ---- state ----
    int indexVehicles = 0;  // the selected template; 0 until a vehicle is chosen

    /// The template index of a roster name, compared exactly; any other name gives 0.
    static int _GetIndex(const std::string& name);
    /// Selects the named vehicle and resets the round on it.
    void ChangeVehicle(const std::string& name);
    /// Creates the selected vehicle at its spawn point; nullptr (logged) when it cannot.
    VehiclesMovement* create_vehiclesMovement();

    static void describe(cc::TypeInfo<VehiclesManager>& t) {
        t.field("vehicles_", &VehiclesManager::vehicles_).handler("ChangeVehicle", &VehiclesManager::ChangeVehicle);
    }

protected:
    void created() override { Instance = this; }
};
