#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/menus/FadeScript.h"

/// The home screen: its buttons (play opens the map panel, free coins, exit, more games), the coin
/// display, and the first-run grant of starting coins. Each visit of the home screen starts afresh.
class StartManager : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<StartManager> Instance;
    /// 1 once the play button was pressed during this visit (the intro's crash then stays quiet).
    static inline int click = 0;

    /// The coins a fresh install starts with.
    static constexpr int kFirstRunCoins = 2000;

    bool firstTimePlayGame = false;  // this is the first home screen of the install

    // Configuration (scene data).
    cc::Ref<cc::GameObject> panelMap;
    cc::Ref<FadeScript> fadeScipt;
    cc::Ref<cc::GameObject> coinHUD;
    cc::Ref<cc::GameObject> btnMoreGames;  // shown only where there is a more-games page to open
    std::string moreGamesAddress;           // that page; none on the desktop

    void clickPlay();
    void clickbackMap();
    /// A rewarded video for free coins, through the scene's coin video buttons.
    void FreeCoinWatchAds();
    void exitYes();
    void Moregame();
    void statusCoin(bool status);
    /// The options and exit buttons and the exit question's "no" do nothing of their own: what
    /// they show and hide is their panels' animators' work.
    void clickOption() {}
    void clickExit() {}
    void exitNo() {}

    static void describe(cc::TypeInfo<StartManager>& t) {
        t.field("panelMap", &StartManager::panelMap)
            .field("fadeScipt", &StartManager::fadeScipt)
            .field("coinHUD", &StartManager::coinHUD)
            .field("btnMoreGames", &StartManager::btnMoreGames)
            .field("moreGamesAddress", &StartManager::moreGamesAddress)
            .handler("clickPlay", &StartManager::clickPlay)
            .handler("clickbackMap", &StartManager::clickbackMap)
            .handler("FreeCoinWatchAds", &StartManager::FreeCoinWatchAds)
            .handler("exitYes", &StartManager::exitYes)
            .handler("Moregame", &StartManager::Moregame)
            .handler("statusCoin", &StartManager::statusCoin)
            .handler("clickOption", &StartManager::clickOption)
            .handler("clickExit", &StartManager::clickExit)
            .handler("exitNo", &StartManager::exitNo);
    }

protected:
    void created() override;
    void start() override;
};
