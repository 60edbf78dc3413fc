#include "game/rewards/RewardCoins.h"

#include "engine/scene/Engine.h"
#include "game/scoring/GUIManager.h"
#include "game/storage/CoinManager.h"

void payRewardCoins(cc::Engine& engine, int value) {
    CoinManager::coin += value;
    CoinManager::UpCoin();
    if (GUIManager* gui = engine.findFirst<GUIManager>()) gui->UpdateTextCoin();
    // The success chime joins here once the scenes have their sound script.
}
