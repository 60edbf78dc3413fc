/*
 * Adds the reward screens' types to the registry, each under a string equal to its class name.
 */
#include "game/rewards/RewardTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/rewards/AdBtns.h"
#include "game/rewards/Daily.h"
#include "game/rewards/DailyItem.h"
#include "game/rewards/Dial.h"
#include "game/rewards/RedPacket.h"
#include "game/rewards/RewardBurstAnimation.h"
#include "game/rewards/RewardUIController.h"
#include "game/rewards/iapShow.h"

void registerRewardTypes(cc::TypeRegistry& registry) {
    // The names are plain strings, so renaming a class in C++ leaves its registered name as it
    // was.
    registry.add<Daily>("Daily");
    registry.add<AdBtns>("AdBtns");
    registry.add<DailyItem>("DailyItem");
    registry.add<Dial>("Dial");
    registry.add<RewardUIController>("RewardUIController");
    registry.add<RewardBurstAnimation>("RewardBurstAnimation");
    registry.add<RedPacket>("RedPacket");
    registry.add<iapShow>("iapShow");
}
