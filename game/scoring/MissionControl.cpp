/*
 * Draws a random mission, adds up progress towards it and pays out when the rounded progress
 * reaches the target. SetCurValue is the way in after a round: it adds the amount of the open kind
 * and runs the completion check, which may draw the next mission straight away. From then on the
 * fields describe the new mission while the banner still shows the finished one, until
 * resetsaukhiHoanthanh rewrites it.
 */
#include "game/scoring/MissionControl.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/scene/Math.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/CoinPayment.h"
#include "game/core/MaybeMissing.h"
#include "game/scoring/MissionManager.h"
#include "game/storage/DataManager.h"

namespace {

struct MissionKind {
    int targetMin, targetMax;  // draws are over [min, max)
    int rewardMin, rewardMax;
    const char* before;
    const char* after;
};

// Indexed by indexMission - 1.
const MissionKind kKinds[] = {
    {12, 49, 50, 249, "骨折 ", " 次！"},
    {10, 29, 60, 299, "翻滚 ", " 次！"},
    {8, 29, 100, 359, "悬空 ", " 秒！"},
};

}  // namespace

// The draw comes before setInfoMission because that copies the fields the draw fills onto the
// banner.
void MissionControl::created() {
    Instance = this;
    curValue = 0;
    RefeshMission();
    setInfoMission();
    if (MissionManager* m = missionMan.get()) m->TickNormal();
}

std::string MissionControl::progressText(int progress, int target) {
    return "(" + std::to_string(progress) + "/" + std::to_string(target) + ")";
}

void MissionControl::RefeshMission() {
    cc::Random& random = engine().random();
    // All three kinds come up: bones, flips and air time (the upper bound is excluded).
    indexMission = random.range(1, 4);
    // The draw gives 1 to 3, hence the shift to index 0 to 2. For kind 1 the target then falls
    // between 12 and 48.
    const MissionKind& kind = kKinds[indexMission - 1];
    valueComplete = random.range(kind.targetMin, kind.targetMax);
    tempMission.valueComplete = valueComplete;
    tempMission.infoMission = kind.before + std::to_string(valueComplete) + kind.after;
    tempMission.coinCompleted = random.range(kind.rewardMin, kind.rewardMax);

    // Progress beyond the old target is not carried over: 15 of 12 still starts the next mission
    // at 0.
    curValue = 0;
    infoMission = tempMission.infoMission;
    coinComplete = tempMission.coinCompleted;
    valueComplete = tempMission.valueComplete;
    status = progressText(cc::roundHalfEven(curValue), valueComplete);
}

void MissionControl::setInfoMission() {
    if (MissionManager* m = missionMan.get()) m->setInfoMission(std::to_string(coinComplete), infoMission, status);
}

cc::Routine MissionControl::hideAfter(float realSeconds) {
    co_await cc::waitRealSeconds(realSeconds);
    // The banner is looked up after the wait, not before, so the check applies to the moment it is
    // used.
    if (MissionManager* m = missionMan.get()) m->HideMission();
}

void MissionControl::showMission() {
    if (MissionManager* m = missionMan.get()) m->ShowMission();
    startRoutine(hideAfter(3.0f));
}

void MissionControl::hideMission() {
    if (MissionManager* m = missionMan.get()) m->HideMission();
}

void MissionControl::ShowMissioEndgame() {
    if (MissionManager* m = missionMan.get()) m->showMissionOnEndGame();
}

void MissionControl::SetCurValue(float boneBreak, float flipTime, float timeAir) {
    switch (indexMission) {
        case 1: curValue += boneBreak; break;
        case 2: curValue += flipTime; break;
        case 3: curValue += timeAir; break;
        default: break;
    }
    checkMissionComplete();
}

void MissionControl::checkMissionComplete() {
    const bool asked = withManager(AdsMgr::ins, [](AdsMgr& ads) {
        ads.RequestWaterFallPatchAd(AdsMgr::m_PatchAdParam1);
        ads.RequestNativeInterstitialAd();
    });
    if (!asked) cc::logWarning("MissionControl: no AdsMgr; no round-end ads asked for");

    // Completion is judged on the rounded figure the player sees: 7.5 seconds rounds to 8 and
    // meets a target of 8.
    int progress = cc::roundHalfEven(curValue);
    bool done = progress >= valueComplete;
    if (!done) {
        cc::logDebug("Mission not complete");
    } else {
        withManager(DataManager::Instance, [&](DataManager& data) { data.AddMissions(1); });
        cc::logDebug("Mission Complete");
        // Payment must precede the redraw below, which replaces tempMission and its reward.
        payCoins(engine(), tempMission.coinCompleted, {.chime = false});
        if (MissionManager* m = missionMan.get()) m->TickCompleted();
    }

    // Built while tempMission is still the mission just played. On completion RefeshMission resets
    // status to the new mission's zero progress, but the banner keeps the text written here.
    status = progressText(progress, tempMission.valueComplete);
    if (MissionManager* m = missionMan.get())
        if (cc::Text* t = m->txtStatic.get()) t->text = status;

    if (done) RefeshMission();
    completed = done;
}

void MissionControl::resetsaukhiHoanthanh() {
    // Without a completion the banner already matches the open mission, as the check wrote its
    // latest progress.
    if (!completed) return;
    setInfoMission();
    if (MissionManager* m = missionMan.get()) m->TickNormal();
    completed = false;
}
