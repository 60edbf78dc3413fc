#include "session/ProcessGlobals.h"

#include "engine/physics/Physics.h"
#include "game/bridge/Patch.h"
#include "game/core/BadLogic.h"
#include "game/core/MomentReplay.h"
#include "game/courses/CourseShelf.h"
#include "game/courses/PlayedCourse.h"
#include "game/editor/EditorSession.h"
#include "game/menus/StartManager.h"
#include "game/rewards/AdBtns.h"
#include "game/rewards/RewardUIController.h"
#include "game/scoring/RoundEnded.h"
#include "game/share/ShareRenderer.h"
#include "game/storage/CoinManager.h"
#include "game/storage/DataManager.h"

// One line per value, with the value a fresh process gives it. tests/session/process_globals_test.py
// fails when a mutable static of game/ is missing here. The managers' `Instance` slots are not
// listed: they read as empty once their object is gone, and the session's engine takes every object
// with it. The layer names stay: every session defines the same ones (defineGameLayers).
void resetProcessGlobals() {
    BadLogic::powerEject = 4000.0f;
    BadLogic::nameMap = 0;
    BadLogic::playing = false;
    BadLogic::pause = false;
    PlayedCourse::clear();        // PlayedCourse::course_
    CourseShelf::install({});     // CourseShelf::prover_
    CourseShelf::setDataDir({});  // CourseShelf::dataDir_
    EditorSession::close();       // EditorSession::draft_, EditorSession::view_, EditorSession::testing_
    CoinManager::Reset();    // CoinManager::coin to 0, CoinManager::BalanceChanged heard by nobody
    RoundEnded::listen({});  // RoundEnded::listener_
    MomentReplay::provide({});  // MomentReplay::player_
    ShareRenderer::provide(std::nullopt);  // ShareRenderer::provided_
    AdBtns::ClickType.clear();
    StartManager::click = 0;
    Patch::held = false;
    Patch::heldTimeScale = 1;
    Patch::heldPause = false;
    RewardUIController::RewardUIOpened = {};
    RewardUIController::RewardUIClosed = {};
    DataManager::FreeAdNumberUpdated = {};
    DataManager::intCheckForAdsUpdated = {};
    DataManager::IntAdsUpdated = {};
    DataManager::MissionsUpdated = {};
    DataManager::MapsUpdated = {};
    DataManager::VehicleUpdated = {};
    DataManager::X2CoinsUpdated = {};
    cc::Physics::resetLayerCollisions();
}
