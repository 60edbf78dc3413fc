#include "game/core/CoinPayment.h"

#include <string>

#include "engine/scene/Engine.h"
#include "game/audio/SoundScript.h"
#include "game/core/MaybeMissing.h"
#include "game/core/NullAtColumn.h"
#include "game/storage/CoinManager.h"
#include "game/storage/DataManager.h"

namespace {

/// Logs what a reporting payment could not reach.
void reportMissing(const CoinPayment& how, const std::string& what) {
    if (how.reportMissing) present(nullptr, what.c_str());
}

/// A video payout is counted before the coins are kept, so the save of the coins keeps the count too.
void countVideoPayout(const CoinPayment& how) {
    if (!how.countsAsVideoPayout) return;
    if (!withManager(DataManager::Instance, [](DataManager& data) { data.AddX2Coins(1); }))
        reportMissing(how, std::string("no DataManager to count ") + how.countsAsVideoPayout);
}

void playChime(cc::Engine& engine, const CoinPayment& how) {
    if (!how.chime) return;
    if (SoundScript* sound = engine.findFirst<SoundScript>())
        sound->SuccessSoundCallBack();
    else
        reportMissing(how, "no SoundScript in the scene to play the coin chime");
}

}  // namespace

void payCoins(cc::Engine& engine, int amount, const CoinPayment& how) {
    countVideoPayout(how);
    CoinManager::Add(amount);
    if (!CoinManager::Shown()) reportMissing(how, "no GUIManager in the scene to refresh the coin label");
    playChime(engine, how);
}
