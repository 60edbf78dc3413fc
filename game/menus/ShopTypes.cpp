/*
 * Registers the shop's behaviours with the type registry, each under a string equal to its class
 * name. The header only forward-declares the registry, so callers do not pull in the ten behaviour
 * headers included here. A further type needs its include and its own add call.
 */
#include "game/menus/ShopTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/bridge/ChanelCtr.h"
#include "game/bridge/Patch.h"
#include "game/bridge/ShowNativePatch.h"
#include "game/bridge/TIP.h"
#include "game/menus/FixAnimShopVehicle.h"
#include "game/menus/ItemVehicleScript.h"
#include "game/menus/PageItem.h"
#include "game/menus/PageView.h"
#include "game/menus/VehicleSelectManager.h"
#include "game/menus/VehiclesTrail.h"

void registerShopTypes(cc::TypeRegistry& registry) {
    registry.add<VehicleSelectManager>("VehicleSelectManager");
    registry.add<ItemVehicleScript>("ItemVehicleScript");
    registry.add<PageItem>("PageItem");
    registry.add<PageView>("PageView");
    registry.add<FixAnimShopVehicle>("FixAnimShopVehicle");
    registry.add<VehiclesTrail>("VehiclesTrail");
    registry.add<Patch>("Patch");
    registry.add<ShowNativePatch>("ShowNativePatch");
    registry.add<ChanelCtr>("ChanelCtr");
    registry.add<TIP>("TIP");
}
