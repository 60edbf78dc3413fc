// A game session is the whole game, put together once: its engine knows every type and the
// game's layers, it opens the store it is given, and when it ends every process-wide value of the
// game is back where a fresh process starts.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/ScriptedHost.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/core/BadLogic.h"
#include "game/menus/StartManager.h"
#include "game/rewards/AdBtns.h"
#include "game/rewards/RewardUIController.h"
#include "game/scoring/RoundEnded.h"
#include "game/storage/CoinManager.h"
#include "game/storage/DataManager.h"
#include "session/GameSession.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

TEST(GameSession, EndingItPutsEveryProcessWideValueBack) {
    ScratchDir dir;
    SessionOptions options;
    options.dataDir = dir.path();
    int heard = 0;
    {
        GameSession session(options);
        session.engine().loadSceneNow("Main");  // the round's own managers set their share
        BadLogic::powerEject = 1;
        BadLogic::nameMap = 7;
        BadLogic::playing = BadLogic::pause = true;
        CoinManager::Add(4321);
        CoinManager::BalanceChanged.subscribe([&](int) { ++heard; });
        RoundEnded::listen([&](const RoundFigures&) { ++heard; });
        AdBtns::ClickType = "TwoCoinsByVedio";
        StartManager::click = 3;
        RewardUIController::RewardUIOpened.addListener([&] { ++heard; });
        RewardUIController::RewardUIClosed.addListener([&] { ++heard; });
        DataManager::MapsUpdated.subscribe([&](int) { ++heard; });
        DataManager::X2CoinsUpdated.subscribe([&](int) { ++heard; });
        Physics::ignoreLayerCollision(0, 0);
    }
    EXPECT_EQ(BadLogic::powerEject, 4000.0f);
    EXPECT_EQ(BadLogic::nameMap, 0);
    EXPECT_FALSE(BadLogic::playing);
    EXPECT_FALSE(BadLogic::pause);
    EXPECT_EQ(CoinManager::Balance(), 0);
    EXPECT_EQ(AdBtns::ClickType, "");
    EXPECT_EQ(StartManager::click, 0);
    RewardUIController::RewardUIOpened.invoke();
    RewardUIController::RewardUIClosed.invoke();
    DataManager::MapsUpdated.raise(1);
    DataManager::X2CoinsUpdated.raise(1);
    CoinManager::BalanceChanged.raise(1);
    RoundEnded::tell({});
    EXPECT_EQ(heard, 0) << "a listener of an ended session was still called";
    EXPECT_EQ(DataManager::MapsUpdated.handlerCount(), CounterEvent().handlerCount());
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(0, 0));
}

// The course's trigger areas pair with the figure alone, in every session of the process: the
// matrix a session ends with is cleared, and the next one sets the game's pairs again.
TEST(GameSession, EachSessionStartsWithTheGamesLayers) {
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session);
        GameSession game;
        const int areas = Layers::indexOf("AREAS"), player = Layers::indexOf("Player");
        ASSERT_GE(areas, 0);
        EXPECT_NE(Layers::indexOf("ARROW"), -1);
        EXPECT_FALSE(Physics::getIgnoreLayerCollision(areas, player));
        EXPECT_TRUE(Physics::getIgnoreLayerCollision(areas, Layers::indexOf("GROUND")));
        EXPECT_TRUE(Physics::getIgnoreLayerCollision(areas, Layers::indexOf("VEHICLES")));
    }
}

TEST(GameSession, OpensTheStoreInItsDataFolderAndInstallsTheHostItIsGiven) {
    ScratchDir dir;
    SessionOptions options;
    options.dataDir = dir.path();
    options.host = HostOptions{};
    options.host->host = HostKind::Scripted;
    {
        GameSession session(options);
        ASSERT_NE(session.store(), nullptr);
        EXPECT_EQ(session.engine().settings(), session.store());
        ASSERT_NE(session.host(), nullptr);
        EXPECT_NE(session.host()->backendAs<ScriptedHost>(), nullptr);
        session.store()->setInt("COIN", 77);
        session.saveUnsavedProgress();
    }
    EXPECT_EQ(SettingsStore(dir.path()).getInt("COIN", 0), 77) << "what the session saved is kept";
    EXPECT_EQ(GameSession().store(), nullptr) << "a session without a store or a folder has none";
}

}  // namespace
}  // namespace cc::test
