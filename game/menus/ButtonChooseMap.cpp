/*
 * Handles one map's entry in a menu: shows whether it is unlocked, sells it for coins and starts a
 * round on it. `_Start` reads `unlocked` from the store, and the two clicks use it in opposite
 * ways: buying works only while the map is locked, choosing only once it is open. The chosen map
 * reaches the round through `BadLogic::nameMap`, which is set before the scene load is scheduled.
 */
#include "game/menus/ButtonChooseMap.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/audio/SoundMusicManager.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/courses/PlayedCourse.h"
#include "game/menus/Celebration.h"
#include "game/menus/StartManager.h"
#include "game/rewards/AdBtns.h"
#include "game/rewards/Daily.h"
#include "game/storage/CoinManager.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"

void ButtonChooseMap::_Start() {
    cc::SettingsStore* store = StoredKeys::store();
    // With no store or no saved flag the map counts as locked.
    unlocked = store && store->getInt(StoredKeys::mapUnlockedKey(key), 0) != 0;
    if (panelBlock) panelBlock->setActive(!unlocked);
    if (txtName) txtName->text = key;
    if (txtPrice) txtPrice->text = std::to_string(price);
}

void ButtonChooseMap::SetImageMap(const cc::SpriteRef& spr) {
    if (imgMap) imgMap->sprite = spr;
}

void ButtonChooseMap::clickUnlock() {
    if (unlocked) return;
    // Only asks whether the coins suffice; they are taken further down, so leaving here changes
    // neither balance nor flag.
    if (!CoinManager::CheckBuy(price)) {
        if (AdBtns* videos = engine().findFirst<AdBtns>()) {
            if (cc::GameObject* panel = videos->FreeCoins.get()) panel->setActive(true);
        } else {
            cc::logError("ButtonChooseMap: no AdBtns in the scene to offer free coins");
        }
        cc::logInfo("Not Enough Coins");
        return;
    }
    // Has to come before `Spend`, or the flag would miss that save.
    if (cc::SettingsStore* store = StoredKeys::store()) store->setInt(StoredKeys::mapUnlockedKey(key), 1);
    CoinManager::Spend(price);  // saves the unlock flag with the balance
    unlocked = true;
    if (panelBlock) panelBlock->setActive(false);
    playCelebration(celebrate);
    withManager(DataManager::Instance, [&](DataManager& data) { data.AddMaps(1); });
    if (SoundMusicManager* sound = engine().findFirst<SoundMusicManager>()) sound->Unlockmap();
    cc::logInfo("Unlock Map!");
}

void ButtonChooseMap::clickChooseMap() {
    if (!unlocked) return;
    Daily::addTimes(1);
    withManager(StartManager::Instance, [](StartManager& home) {
        if (FadeScript* fade = home.fadeScipt.get()) fade->showFade();
    });
    BadLogic::nameMap = indexMap;
    PlayedCourse::clear();  // the shipped map, not a course of the player's own
    startRoutine(loadRound());
    cc::logInfo("Click ChooseMap");
}

cc::Routine ButtonChooseMap::loadRound() {
    // Waits in real time, so a halted or slowed game clock does not hold up the load.
    co_await cc::waitRealSeconds(kLoadDelay);
    engine().loadScene("Main");
}

// 1 marks a map that is locked and could be bought right now; an unlocked map gives 0 without the
// coins being checked.
int ButtonChooseMap::CheckStatus() const { return !unlocked && CoinManager::CheckBuy(price) ? 1 : 0; }
