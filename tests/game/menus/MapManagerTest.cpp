// The round scene builds the course of the chosen map from the map list and hands its framing to
// the course overview; an index with no map builds nothing and says which maps there are.
#include <gtest/gtest.h>

#include "../../e2e/RoundSceneFixture.h"
#include "engine/scene/Log.h"
#include "game/effects/CameraEffectBeforeGame.h"
#include "game/menus/MapConfigScript.h"
#include "game/menus/MapManager.h"
#include "game/ragdoll/PlayerMovement.h"

namespace cc::test {
namespace {

class MapManagerTest : public RoundSceneFixture {};

TEST_F(MapManagerTest, TheChosenMapsCourseStandsAtTheOriginWithItsOverview) {
    engine.loadSceneNow("Main");
    MapManager* maps = engine.findFirst<MapManager>();
    ASSERT_NE(maps, nullptr);
    ASSERT_NE(maps->course(), nullptr);
    EXPECT_EQ(maps->mapIndex(), 0);
    EXPECT_EQ(maps->course()->parent(), nullptr);
    EXPECT_EQ(maps->course()->transform().position().x, 0);
    EXPECT_EQ(maps->course()->transform().position().y, 0);

    const MapConfigScript& config = *maps->course()->getBehaviour<MapConfigScript>();
    const CameraEffectBeforeGame& overview = *engine.findFirst<CameraEffectBeforeGame>();
    EXPECT_EQ(overview.sizeCamOut, config.sizeCam);
    EXPECT_EQ(overview.overviewPosition().x, config._Center->transform().position().x);
    EXPECT_EQ(overview.overviewPosition().y, config._Center->transform().position().y);

    // The figure stands on this course: a few frames on it is still on the deck.
    runUntil([] { return false; }, 0.5);
    ASSERT_TRUE(PlayerControlManager::Instance->playerMovement);
    EXPECT_GT(PlayerControlManager::Instance->playerMovement->transform().position().y, 1.0f);
}

TEST_F(MapManagerTest, AnIndexWithNoMapBuildsNothingAndNamesTheRange) {
    LogCapture log;
    for (int index : {-1, 999}) {
        BadLogic::nameMap = index;
        engine.loadSceneNow("Main");
        MapManager* maps = engine.findFirst<MapManager>();
        ASSERT_NE(maps, nullptr);
        EXPECT_EQ(maps->course(), nullptr) << index;
        EXPECT_TRUE(log.contains("there is no map " + std::to_string(index) + "; the maps are 0 to " +
                                 std::to_string(maps->Maps.size() - 1)))
            << index;
    }
}

}  // namespace
}  // namespace cc::test
