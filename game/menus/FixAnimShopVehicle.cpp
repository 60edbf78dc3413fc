/*
 * Passes the end of a panel clip on to the shop's DisableAnim, or logs an error without a shop.
 */
#include "game/menus/FixAnimShopVehicle.h"

#include "engine/scene/Log.h"
#include "game/menus/VehicleSelectManager.h"

void FixAnimShopVehicle::disableAnim() {
    if (VehicleSelectManager* shop = vehicles.get())
        shop->DisableAnim();
    else
        cc::logError("FixAnimShopVehicle on \"" + gameObject().path() +
                     "\" has no shop to tell that its animation ended");
}
