/*
 * Enters the bridge's behaviours in the type registry under text names written out by hand, so
 * renaming a class does not change its registered name.
 */
#include "game/bridge/BridgeTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/bridge/AdsMgr.h"
#include "game/bridge/ChanelCtr.h"
#include "game/bridge/Patch.h"
#include "game/bridge/ShowNativePatch.h"
#include "game/bridge/TIP.h"

void registerBridgeTypes(cc::TypeRegistry& registry) {
    registry.add<AdsMgr>("AdsMgr");
    registry.add<Patch>("Patch");
    registry.add<ShowNativePatch>("ShowNativePatch");
    registry.add<ChanelCtr>("ChanelCtr");
    registry.add<TIP>("TIP");
}
