// The game's real registration, as the session does it: every engine and game type, field and
// handler is declared once, and each folder's list is part of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "game/audio/AudioTypes.h"
#include "game/bridge/BridgeTypes.h"
#include "game/core/CoreTypes.h"
#include "game/effects/EffectTypes.h"
#include "game/hazards/HazardTypes.h"
#include "game/menus/MenuTypes.h"
#include "game/ragdoll/RagdollTypes.h"
#include "game/replays/ReplayTypes.h"
#include "game/rewards/RewardTypes.h"
#include "game/scoring/ScoringTypes.h"
#include "game/savedreplays/SavedReplayTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/share/ShareTypes.h"
#include "game/storage/StorageTypes.h"
#include "game/vehicles/VehicleTypes.h"
#include "session/GameSession.h"

namespace {

TEST(GameTypes, TheSessionRegistersEveryNameOnce) {
    GameSession session;
    std::vector<std::string> names = session.engine().types().names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* name : {"Rigidbody", "Button", "ScoreManager", "VehiclesMovement", "AdsMgr", "Patch", "AdBtns"})
        EXPECT_NE(session.engine().types().find(name), nullptr) << name;
}

// A folder's list given again is refused, so each one is already part of the session's
// registration (a folder list the game leaves out would be accepted here).
TEST(GameTypes, EveryFolderListIsRegisteredAndASecondTimeIsRefused) {
    struct Folder {
        const char* name;
        void (*registerTypes)(cc::TypeRegistry&);
    };
    const Folder folders[] = {
        {"core", registerCoreTypes},       {"ragdoll", registerRagdollTypes}, {"vehicles", registerVehicleTypes},
        {"scoring", registerScoringTypes}, {"storage", registerStorageTypes}, {"bridge", registerBridgeTypes},
        {"rewards", registerRewardTypes},  {"menus", registerMenuTypes},      {"effects", registerEffectTypes},
        {"hazards", registerHazardTypes},  {"audio", registerAudioTypes},     {"settings", registerSettingsTypes},
        {"share", registerShareTypes},
        {"replays", registerReplayTypes},
        {"savedreplays", registerSavedReplayTypes},
    };
    for (const Folder& folder : folders) {
        SCOPED_TRACE(folder.name);
        GameSession session;
        try {
            folder.registerTypes(session.engine().types());
            ADD_FAILURE() << "the folder's types were registered twice without complaint";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("is registered twice"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
