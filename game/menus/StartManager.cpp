#include "game/menus/StartManager.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/rewards/AdBtns.h"
#include "game/storage/CoinManager.h"
#include "game/storage/StoredKeys.h"

void StartManager::created() {
    click = 0;
    Instance = this;
    BadLogic::pause = false;

    cc::SettingsStore* store = StoredKeys::store();
    int firstTime = store ? store->getInt(StoredKeys::FIRSTTIME, 0) : 0;
    firstTimePlayGame = firstTime == 0;
    if (!firstTimePlayGame) {
        CoinManager::GetCoin();
    } else {
        // FIRSTTIME and the coins are saved together. A balance already kept (a first-run flag
        // lost with a damaged save) is never lowered by the grant.
        if (store) store->setInt(StoredKeys::FIRSTTIME, 1);
        CoinManager::GetCoin();
        CoinManager::StartWith(std::max(CoinManager::Balance(), kFirstRunCoins));
    }
    if (coinHUD) coinHUD->setActive(true);
}

void StartManager::start() {
    if (panelMap) panelMap->setActive(false);
    if (btnMoreGames) btnMoreGames->setActive(!moreGamesAddress.empty());  // a button that opens nothing is not shown
}

void StartManager::clickPlay() {
    withManager(AdsMgr::ins, [&](AdsMgr& ads) { ads.RequestNativeInterstitialAd2(); });
    click = 1;
    if (panelMap) panelMap->setActive(true);
}

void StartManager::clickbackMap() {
    if (panelMap) panelMap->setActive(false);
    engine().time().timeScale = 1;
    if (coinHUD) coinHUD->setActive(true);
}

void StartManager::FreeCoinWatchAds() {
    if (AdBtns* videos = engine().findFirst<AdBtns>())
        videos->FreeCoinsByVedio();
    else
        cc::logError("StartManager.FreeCoinWatchAds: no AdBtns in the scene to ask for the video");
}

void StartManager::exitYes() {
    // The same quit as the Escape key, so the player meets one dialog: the host's.
    if (!withManager(AdsMgr::ins, [](AdsMgr& ads) { ads.Quit(); })) engine().requestQuit();
}

void StartManager::Moregame() { cc::openAddress(moreGamesAddress); }

void StartManager::statusCoin(bool status) {
    if (coinHUD) coinHUD->setActive(status);
}
