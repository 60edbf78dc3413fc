#pragma once
// A map scene's mission without a round: the HUD and end panel of HudFixture, the progress
// counters, the scripted host behind the bridge manager, and the mission banner (its animator on
// real time: show and hide take 0.3 s, hide ends with eventAimHide) with the mission logic.
#include "HudFixture.h"

#include "engine/services/host/HostBridge.h"
#include "engine/services/host/ScriptedHost.h"
#include "game/bridge/AdsMgr.h"
#include "game/scoring/MissionControl.h"
#include "game/scoring/MissionManager.h"
#include "game/storage/DataManager.h"

namespace cc::test {

inline const char* kBannerController = R"({
  "parameters": { "show": "trigger", "hide": "trigger", "showend": "trigger" },
  "states": [ { "name": "Idle" },
              { "name": "Showing", "clip": "show", "next": "Shown" },
              { "name": "Shown" },
              { "name": "Hiding", "clip": "hide" },
              { "name": "EndOfRound", "clip": "show" } ],
  "transitions": [ { "from": "*", "to": "Showing", "trigger": "show" },
                   { "from": "*", "to": "Hiding", "trigger": "hide" },
                   { "from": "*", "to": "EndOfRound", "trigger": "showend" } ],
  "clips": {
    "show": { "length": 0.3, "tracks": [ { "target": "", "property": "scale", "keys": [[0, [0, 0]], [0.3, [1, 1]]] } ] },
    "hide": { "length": 0.3, "tracks": [ { "target": "", "property": "scale", "keys": [[0, [1, 1]], [0.3, [0, 0]]] } ],
              "events": [ { "time": 0.3, "handler": "eventAimHide" } ] } } })";

inline const Color kCompletedColour = Color::rgba8(255, 200, 0);

class MissionFixture : public HudFixture {
protected:
    /// Builds everything; the mission is drawn from the engine's random source seeded with `seed`.
    void boot(uint64_t seed = 1) {
        HostOptions o;
        o.host = HostKind::Scripted;
        host = session.installHost(o).backendAs<ScriptedHost>();
        make<DataManager>("DataManager");
        make<AdsMgr>("SDKManager");
        buildHud();
        buildBanner();
        engine.random().seed(seed);
        GameObject& m = engine.createObject("MissionControl");
        m.setActive(false);  // the banner reference is set before creation, as the scene data does
        mission = &m.addBehaviour<MissionControl>();
        mission->missionMan = banner;
        m.setActive(true);
        engine.frame(1.0 / 60);
        host->clearCalls();
    }

    /// Replaces the drawn mission by one of this kind and target (reward 150), shown on the banner.
    void openMission(int kind, int target) {
        mission->indexMission = kind;
        mission->valueComplete = target;
        mission->tempMission = {"mission " + std::to_string(target), 150, target};
        mission->infoMission = mission->tempMission.infoMission;
        mission->coinComplete = 150;
        mission->curValue = 0;
        mission->status = "(0/" + std::to_string(target) + ")";
        mission->setInfoMission();
    }

    int completedMissions() const { return DataManager::Instance->Missions(); }

    ScriptedHost* host = nullptr;
    MissionControl* mission = nullptr;
    MissionManager* banner = nullptr;
    Animator* bannerAnimator = nullptr;
    Text* bannerCoins = nullptr;
    Text* bannerInfo = nullptr;
    Text* bannerStatus = nullptr;

private:
    void buildBanner() {
        GameObject& b = engine.createObject("MissionBanner");
        b.setActive(false);
        bannerCoins = &engine.createObject("Coins", &b).addBehaviour<Text>();
        bannerInfo = &engine.createObject("Info", &b).addBehaviour<Text>();
        bannerStatus = &engine.createObject("Status", &b).addBehaviour<Text>();
        bannerAnimator = &b.addBehaviour<Animator>();
        bannerAnimator->unscaledTime = true;
        bannerAnimator->setController(AnimatorController::parse(kBannerController, "test mission banner"));
        banner = &b.addBehaviour<MissionManager>();
        banner->animator = bannerAnimator;
        banner->txtCoinCompleted = bannerCoins;
        banner->txtInfoMission = bannerInfo;
        banner->txtStatic = bannerStatus;
        banner->colorCompleted = kCompletedColour;
        b.setActive(true);
    }
};

}  // namespace cc::test
