#include "game/scoring/GUIManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/EventLine.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/rewards/Daily.h"
#include "game/scoring/MissionControl.h"
#include "game/scoring/NumberText.h"
#include "game/scoring/RoundEndAchievements.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/scoring/ScoreManager.h"
#include "game/storage/CoinManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace {

void setActive(const cc::Ref<cc::GameObject>& object, bool active) {
    if (cc::GameObject* o = object.get()) o->setActive(active);
}

/// The host bridge manager, or nullptr (with a debug line) in a scene run without one.
AdsMgr* ads(const char* from) {
    AdsMgr* a = AdsMgr::ins.get();
    if (!a) cc::logDebug(std::string("GUIManager.") + from + ": no AdsMgr; no ad asked for");
    return a;
}

/// Leaving the end panel (retry or menu): the patch goes and interstitial 2 is asked for.
void leaveEndPanelAds(const char* from) {
    if (AdsMgr* a = ads(from)) {
        a->ClosePatchAd(10001);
        a->RequestNativeInterstitialAd2();
    }
}

/// The wrecked parts the round counted: the vehicle keeps its count once the round has asked for it.
float vehicleBreaksOf(const PlayerMovement* figure) {
    if (!figure || !figure->withVehicles) return 0;
    PlayerControlManager* control = PlayerControlManager::Instance.get();
    VehiclesMovement* vehicle = control ? control->vehiclesMovement.get() : nullptr;
    return vehicle ? vehicle->countBreak : 0;
}

}  // namespace

void GUIManager::describe(cc::TypeInfo<GUIManager>& t) {
    t.field("panelUIGPL", &GUIManager::panelUIGPL)
        .field("txtCountdown", &GUIManager::txtCountdown)
        .field("ControlManager", &GUIManager::ControlManager)
        .field("goBtnEject", &GUIManager::goBtnEject)
        .field("txtCoinmain", &GUIManager::txtCoinmain)
        .field("scoreEndGame", &GUIManager::scoreEndGame)
        .field("missionControl", &GUIManager::missionControl)
        .handler("UpdateTextCoin", &GUIManager::UpdateTextCoin)
        .handler("_Countdown", &GUIManager::_Countdown)
        .handler("disable_txtCountdown", &GUIManager::disable_txtCountdown)
        .handler("_reset", &GUIManager::_reset)
        .handler("_PanelUIGPLStatus", &GUIManager::_PanelUIGPLStatus)
        .handler("showButtonEject", &GUIManager::showButtonEject)
        .handler("hideButtonEject", &GUIManager::hideButtonEject)
        .handler("OnEndGame", &GUIManager::OnEndGame)
        .handler("showEndGame", &GUIManager::showEndGame)
        .handler("showPause", &GUIManager::showPause)
        .handler("hidePause", &GUIManager::hidePause)
        .handler("ClickAgain", &GUIManager::ClickAgain)
        .handler("ClickToMenu", &GUIManager::ClickToMenu)
        // The HUD registers before the launch control places the first figure (see the class).
        .executionOrder(-100);
}

void GUIManager::created() {
    CoinManager::GetCoin();
    UpdateTextCoin();
    BadLogic::playing = false;
    BadLogic::pause = false;
}

void GUIManager::start() {
    Instance = this;
    setActive(panelUIGPL, true);
    disable_txtCountdown();
    hideButtonEject();
    if (MissionControl* m = missionControl.get()) m->showMission();
    if (ScoreEndGame* panel = scoreEndGame.get()) panel->gameObject().setActive(false);
}

void GUIManager::update() {
    // Desktop testing: the end panel without scoring, freezing or reports.
    if (engine().input().keyDown(cc::Key::E)) {
        showEndGame();
        if (MissionControl* m = missionControl.get()) m->ShowMissioEndgame();
    }
}

void GUIManager::UpdateTextCoin() {
    if (cc::Text* t = txtCoinmain.get()) t->text = std::to_string(CoinManager::coin);
}

void GUIManager::_Countdown(const std::string& text) {
    cc::Text* t = txtCountdown.get();
    if (!t) return;
    if (!t->enabled()) t->setEnabled(true);
    t->text = text;
}

void GUIManager::disable_txtCountdown() {
    if (cc::Text* t = txtCountdown.get(); t && t->enabled()) t->setEnabled(false);
}

void GUIManager::_reset() {
    if (engine().headless()) cc::EventLine("reset").print();
    if (PlayerControlManager* control = ControlManager.get()) control->click_Reset();
}

void GUIManager::_PanelUIGPLStatus(bool status) { setActive(panelUIGPL, status); }
void GUIManager::showButtonEject() { setActive(goBtnEject, true); }
void GUIManager::hideButtonEject() { setActive(goBtnEject, false); }

void GUIManager::OnEndGame() {
    BadLogic::pause = true;
    engine().time().timeScale = 0;
    showEndGame();
    if (MissionControl* m = missionControl.get()) m->ShowMissioEndgame();
    if (PlayerControlManager* control = ControlManager.get()) control->_OnEndGame();
    RoundEndAchievements::report();
    if (engine().headless()) printRoundEnd();
}

void GUIManager::showEndGame() {
    if (ScoreEndGame* panel = scoreEndGame.get()) panel->SHOW();
}

void GUIManager::showPause() {
    if (AdsMgr* a = ads("showPause")) a->RequestNativeInterstitialAd2();
    BadLogic::pause = true;
    engine().time().timeScale = 0;
}

void GUIManager::hidePause() {
    engine().time().timeScale = 1;
    BadLogic::pause = false;
}

void GUIManager::ClickAgain() {
    leaveEndPanelAds("ClickAgain");
    Daily::addTimes(1);
    if (PlayerControlManager* control = PlayerControlManager::Instance.get()) control->click_Reset();
    if (MissionControl* m = missionControl.get()) {
        m->resetsaukhiHoanthanh();
        m->showMission();
    }
    if (ScoreEndGame* panel = engine().findFirst<ScoreEndGame>()) panel->HideAnimation();
    engine().time().timeScale = 1;
    BadLogic::pause = false;
}

void GUIManager::ClickToMenu() {
    leaveEndPanelAds("ClickToMenu");
    engine().loadScene("Home");
}

void GUIManager::printRoundEnd() const {
    ScoreManager* score = ScoreManager::Instance.get();
    if (!score) return;
    cc::EventLine line("round_end");
    line.field("damage", score->curScore).rawField("airTime", floatText(score->AirTimeScore.times));
    // The figure that came to rest, and its vehicle, hold the counts the round was scored on.
    const PlayerMovement* figure = engine().findFirst<PlayerMovement>();
    line.field("bones", figure ? figure->countTimeBone : 0)
        .field("flips", figure ? int(figure->angleMove) : 0)
        .field("vehicleBreaks", int(vehicleBreaksOf(figure)));
    line.field("total", score->totalScore()).field("coins", score->coinEarned()).field("rows", score->texts());
    line.print();
}
