// The real home screen on the headless clock: the first-run grant, the balance reloaded on a later
// visit, buying maps (enough coins, exactly enough, too few, a free map), choosing one (the fade,
// the chosen index, the round scene half a second of real time later with that map's course and
// best-score key), the intro's crash that freezes the scene with the title up, the loading splash
// that leads to the home screen, and no more-games button where there is no page for it to open.
#include <gtest/gtest.h>

#include "../../e2e/RoundSceneFixture.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/effects/CreateObjectPooling.h"
#include "game/menus/ButtonChooseMap.h"
#include "game/menus/CheckIntro.h"
#include "game/menus/MapManager.h"
#include "game/menus/SelectMapManager.h"
#include "game/menus/SlowMotionIntro.h"
#include "game/rewards/AdBtns.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"

namespace cc::test {
namespace {

class HomeScreen : public RoundSceneFixture {
protected:
    void openHome() {
        engine.loadSceneNow("Home");
        engine.frame(kFrame);
    }
    std::string coinLabel() { return object("Canvas/CoinHUD/Coins").getBehaviour<Text>()->text; }
    ButtonChooseMap& map(int index) { return *SelectMapManager::Instance->buttons().at(index); }
    bool freeCoinsOpen() { return engine.findFirst<AdBtns>()->FreeCoins->activeInHierarchy(); }
    bool playing(const std::string& slot) {
        return object("CrashEffects/" + slot).getBehaviour<SoundPlayer>()->isPlaying();
    }
    /// Whether an effect of the pool is out (a dust puff, a blood splash) or has been since it
    /// was made: a pooled object, once played, stays detached from its pool.
    bool played(const std::string& pool) {
        for (auto& effect : object("CrashEffects/" + pool).getBehaviour<CreateObjectPooling>()->objectsPool)
            if (effect && (effect->activeSelf() || effect->parent() != engine.findPath("CrashEffects/" + pool)))
                return true;
        return false;
    }
};

TEST_F(HomeScreen, AFreshInstallStartsWithTheGrantAndALaterVisitReloadsTheBalance) {
    openHome();
    EXPECT_TRUE(StartManager::Instance->firstTimePlayGame);
    EXPECT_EQ(CoinManager::Balance(), 2000);
    EXPECT_EQ(coinLabel(), "2000");
    EXPECT_EQ(reopened()->getInt("FIRSTTIME", 0), 1);
    EXPECT_EQ(reopened()->getInt("COIN", 0), 2000);
    EXPECT_FALSE(object("Canvas/MapSelection/MapPanel").activeSelf());
    EXPECT_EQ(object("Canvas/Version").getBehaviour<Text>()->text.rfind("Version ", 0), 0u);

    StartManager::Instance->clickPlay();
    EXPECT_EQ(StartManager::click, 1);
    store->setInt("COIN", 350);
    openHome();
    EXPECT_FALSE(StartManager::Instance->firstTimePlayGame);
    EXPECT_EQ(StartManager::click, 0);
    EXPECT_EQ(CoinManager::Balance(), 350);
    EXPECT_EQ(coinLabel(), "350");
}

// A first-run flag lost with a damaged save (or stored as a text) grants the starting coins again,
// but never takes a kept balance down to them.
TEST_F(HomeScreen, TheFirstRunGrantNeverLowersABalanceThatExists) {
    const std::pair<int, int> cases[] = {{54321, 54321}, {150, 2000}};
    for (auto [kept, expected] : cases) {
        SCOPED_TRACE(kept);
        store->setString("FIRSTTIME", "1");
        store->setInt("COIN", kept);
        openHome();
        EXPECT_EQ(CoinManager::Balance(), expected);
        EXPECT_EQ(reopened()->getInt("COIN", 0), expected);
        EXPECT_EQ(reopened()->getInt("FIRSTTIME", 0), 1);
    }
}

TEST_F(HomeScreen, TheMoreGamesButtonShowsOnlyWhereThereIsAPageToOpen) {
    openHome();
    EXPECT_FALSE(object("Canvas/MoreGamesButton").activeSelf()) << "on the desktop it opens nothing";
    EXPECT_TRUE(object("Canvas/FreeCoinsButton").activeSelf());

    engine.loadSceneNow("Home");
    StartManager::Instance->moreGamesAddress = "https://example.invalid/more";
    engine.frame(kFrame);
    EXPECT_TRUE(object("Canvas/MoreGamesButton").activeSelf());
}

TEST_F(HomeScreen, BuyingAMapTakesItsPriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int coins, map;
        bool bought;
        const char* log;
    } cases[] = {
        {5000, 1, true, "Unlock Map!"},         // plenty
        {1500, 2, true, "Unlock Map!"},         // exactly the price, nothing left
        {999, 1, false, "Not Enough Coins"},     // one short
        {0, 0, true, "Unlock Map!"},            // the free map unlocks on its first click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        store->deleteAll();
        store->setInt("FIRSTTIME", 1);
        store->setInt("COIN", c.coins);
        store->save();
        openHome();
        StartManager::Instance->clickPlay();
        ButtonChooseMap& button = map(c.map);
        int mapsOwned = DataManager::Instance->_maps;
        LogCapture log;
        button.clickUnlock();
        EXPECT_TRUE(log.contains(c.log));
        EXPECT_EQ(button.isUnlocked(), c.bought);
        EXPECT_EQ(button.panelBlock->activeSelf(), !c.bought);
        EXPECT_EQ(button.celebrate->gameObject().activeSelf(), c.bought) << "the card celebrates a purchase";
        EXPECT_EQ(freeCoinsOpen(), !c.bought);
        int left = c.bought ? c.coins - button.price : c.coins;
        EXPECT_EQ(CoinManager::Balance(), left);
        auto saved = reopened();
        EXPECT_EQ(saved->getInt(button.key + "unlocked", 0), c.bought ? 1 : 0);
        EXPECT_EQ(saved->getInt("COIN", -1), c.bought ? left : c.coins);
        EXPECT_EQ(DataManager::Instance->_maps, mapsOwned + (c.bought ? 1 : 0));
        // A second click changes nothing either way; the celebration goes by itself.
        button.clickUnlock();
        EXPECT_EQ(CoinManager::Balance(), left);
        for (int i = 0; i < 150; ++i) engine.frame(kFrame);
        EXPECT_FALSE(button.celebrate->gameObject().activeSelf());
    }
}

TEST_F(HomeScreen, ChoosingAnUnlockedMapFadesAndLoadsItsCourseHalfASecondLater) {
    store->setInt("FIRSTTIME", 1);
    store->setInt("COIN", 5000);
    openHome();
    StartManager::Instance->clickPlay();
    ButtonChooseMap& locked = map(2);
    locked.clickChooseMap();
    EXPECT_EQ(BadLogic::nameMap, 0) << "a locked map cannot be chosen";
    EXPECT_FALSE(object("Canvas/Fade").activeSelf());

    map(2).clickUnlock();
    ASSERT_TRUE(map(2).isUnlocked());
    map(2).clickChooseMap();
    EXPECT_EQ(BadLogic::nameMap, 2);
    EXPECT_TRUE(object("Canvas/Fade").activeSelf());
    engine.time().timeScale = 0;  // the wait is on real time
    runUntil([] { return false; }, 0.4);
    EXPECT_EQ(engine.sceneName(), "Home");
    ASSERT_TRUE(runUntil([&] { return engine.sceneName() == "Main"; }, 0.3));
    engine.frame(kFrame);
    MapManager* maps = engine.findFirst<MapManager>();
    ASSERT_NE(maps->course(), nullptr);
    EXPECT_EQ(maps->course()->name(), "Course2");

    // The round's best score goes under this map's key.
    launchAtFullPower();
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120)) << "the round never ended";
    EXPECT_GT(store->getInt("2BESTSCORE", 0), 0);
    EXPECT_FALSE(store->hasKey("0BESTSCORE"));
}

TEST_F(HomeScreen, TheIntroCrashBlowsUpOnceAndFreezesTheSceneWithTheTitleUp) {
    openHome();
    CheckIntro& blast = *engine.findFirst<CheckIntro>();
    EXPECT_FALSE(blast.exploded()) << "resting on the ground sets nothing off";
    ASSERT_TRUE(runUntil([&] { return blast.exploded(); }, 6)) << "the jeep never reached the crate";
    ASSERT_TRUE(runUntil([] { return SlowMotionIntro::Instance && SlowMotionIntro::Instance->frozen(); }, 2));
    engine.frame(kFrame);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.001f);
    EXPECT_FLOAT_EQ(object("Canvas/Title").getBehaviour<CanvasGroup>()->alpha, 1.0f);

    // Paused, the intro leaves the time scale to whoever paused.
    BadLogic::pause = true;
    engine.time().timeScale = 0;
    engine.frame(kFrame);
    EXPECT_EQ(engine.time().timeScale, 0);
    BadLogic::pause = false;

    // Back from the map panel: time runs again at the home screen's pace.
    StartManager::Instance->clickPlay();
    StartManager::Instance->clickbackMap();
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_TRUE(object("Canvas/CoinHUD").activeSelf());
}

TEST_F(HomeScreen, TheIntroCrashBangsAndRaisesDustAndBloodAndAPayoutChimes) {
    openHome();
    EXPECT_FALSE(played("DustPool"));
    bool banged = false;
    ASSERT_TRUE(runUntil(
        [&] {
            banged = banged || playing("hits") || playing("bones") || playing("breaks");
            return banged && played("DustPool") && played("BloodPool");
        },
        8))
        << "banged " << banged << ", dust " << played("DustPool") << ", blood " << played("BloodPool");

    SoundPlayer& chimes = *object("CrashEffects/breaks").getBehaviour<SoundPlayer>();
    const int before = chimes.oneShotsPlaying();
    engine.findFirst<AdBtns>()->GetFreeCoins();
    EXPECT_EQ(chimes.oneShotsPlaying(), before + 1) << "the coin chime plays on the effects' third slot";
}

TEST_F(HomeScreen, TheLoadingSplashMovesOnToTheHomeScreenAfterItsWait) {
    engine.loadSceneNow("Loading");
    runUntil([] { return false; }, 1.4);
    EXPECT_EQ(engine.sceneName(), "Loading");
    ASSERT_TRUE(runUntil([&] { return engine.sceneName() == "Home"; }, 0.3));
}

}  // namespace
}  // namespace cc::test
