#include "game/core/CoinPayment.h"

#include <string>

#include "engine/scene/Engine.h"
#include "game/audio/SoundScript.h"
#include "game/core/NullAtColumn.h"
#include "game/scoring/GUIManager.h"
#include "game/storage/CoinManager.h"
#include "game/storage/DataManager.h"

namespace {

/// `maybe` is there; when it is not and the payment reports what is missing, the log says so.
template <class Maybe>
bool reachable(const Maybe& maybe, const CoinPayment& how, const char* what) {
    return how.reportMissing ? present(maybe, what) : bool(maybe);
}

GUIManager* hud(cc::Engine& engine) {
    if (GUIManager* gui = GUIManager::Instance.get()) return gui;
    return engine.findFirst<GUIManager>();
}

}  // namespace

void payCoins(cc::Engine& engine, int amount, const CoinPayment& how) {
    CoinManager::Add(amount);
    CoinManager::UpCoin();

    GUIManager* gui = hud(engine);
    if (reachable(gui, how, "no GUIManager in the scene to refresh the coin label")) gui->UpdateTextCoin();

    if (how.chime) {
        SoundScript* sound = engine.findFirst<SoundScript>();
        if (reachable(sound, how, "no SoundScript in the scene to play the coin chime")) sound->SuccessSoundCallBack();
    }

    if (how.countsAsVideoPayout) {
        DataManager* data = DataManager::Instance.get();
        const std::string what = std::string("no DataManager to count ") + how.countsAsVideoPayout;
        if (reachable(data, how, what.c_str())) data->AddX2Coins(1);
    }
}
