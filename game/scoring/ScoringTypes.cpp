/*
 * Enters the seven behaviours of the scoring group into the type registry, each under its class
 * name as a string.
 */
#include "game/scoring/ScoringTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/scoring/CrashReport.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/MapRecordsLabel.h"
#include "game/scoring/MissionControl.h"
#include "game/scoring/MissionManager.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/scoring/ScoreManager.h"

// A new behaviour of this group gets its line here and its full header above, since the class is
// passed as a template argument.
void registerScoringTypes(cc::TypeRegistry& registry) {
    registry.add<ScoreManager>("ScoreManager");
    registry.add<GUIManager>("GUIManager");
    registry.add<ScoreEndGame>("ScoreEndGame");
    registry.add<CrashReport>("CrashReport");
    registry.add<MapRecordsLabel>("MapRecordsLabel");
    registry.add<MissionManager>("MissionManager");
    registry.add<MissionControl>("MissionControl");
}
