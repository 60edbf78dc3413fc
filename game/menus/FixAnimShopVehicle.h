#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class VehicleSelectManager;

/// On the shop's animated panel: the end of its show and hide clips reaches the shop through it.
class FixAnimShopVehicle : public cc::Behaviour {
public:
    cc::Ref<VehicleSelectManager> vehicles;

    void disableAnim();

    static void describe(cc::TypeInfo<FixAnimShopVehicle>& t) {
        t.field("vehicles", &FixAnimShopVehicle::vehicles).handler("disableAnim", &FixAnimShopVehicle::disableAnim);
    }
};
