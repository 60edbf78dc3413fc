/*
 * Passes the round's events on to the panels, the launch control and the ad bridge, checking each
 * scene reference before use so that a partly wired HUD still runs. A scored round enters through
 * OnEndGame, which freezes the game and brings up the end panel. It is left through ClickAgain,
 * which resets the pieces in place and lets time run again, or through ClickToMenu, which loads
 * another scene. The state it shares lies outside the class: the BadLogic flags, the engine's time
 * scale and the coin balance, which the label follows by subscription.
 */
#include "game/scoring/GUIManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/events/EventLine.h"
#include "game/bridge/AdsMgr.h"
#include "game/bridge/TIP.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/editor/EditorSession.h"
#include "game/effects/FireworkScript.h"
#include "game/menus/VehicleSelectManager.h"
#include "game/menus/VehiclesTrail.h"
#include "game/rewards/Daily.h"
#include "game/scoring/MissionControl.h"
#include "game/scoring/RoundEndAchievements.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/storage/CoinManager.h"

namespace {

constexpr const char* kNothingHit = "什么也没撞到，再来一次！";  // a launch that did no damage

/// Calls `use` with the host bridge manager; a scene run without one gets a debug line instead.
template <class Use>
void withAds(const char* from, Use&& use) {
    // The answer of withManager tells whether the manager was there, so a missing bridge costs a
    // log line and the caller carries on.
    if (!withManager(AdsMgr::ins, use))
        cc::logDebug(std::string("GUIManager.") + from + ": no AdsMgr; no ad asked for");
}

/// Leaving the end panel (retry or menu): the patch goes and interstitial 2 is asked for.
void leaveEndPanelAds(const char* from) {
    withAds(from, [](AdsMgr& ads) {
        ads.ClosePatchAd(10001);
        ads.RequestNativeInterstitialAd2();
    });
}

}  // namespace

void GUIManager::describe(cc::TypeInfo<GUIManager>& t) {
    t.field("panelUIGPL", &GUIManager::panelUIGPL)
        .field("txtCountdown", &GUIManager::txtCountdown)
        .field("countdownBacking", &GUIManager::countdownBacking)
        .field("ControlManager", &GUIManager::ControlManager)
        .field("goBtnEject", &GUIManager::goBtnEject)
        .field("txtCoinmain", &GUIManager::txtCoinmain)
        .field("scoreEndGame", &GUIManager::scoreEndGame)
        .field("missionControl", &GUIManager::missionControl)
        .field("vehicleSelect", &GUIManager::vehicleSelect)
        .field("textStatus", &GUIManager::textStatus)
        .field("statusVehicle", &GUIManager::statusVehicle)
        .field("vehiclesTrail", &GUIManager::vehiclesTrail)
        .field("fireWork", &GUIManager::fireWork)
        .field("panelPause", &GUIManager::panelPause)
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
        .handler("OnClick_Vehicle", &GUIManager::OnClick_Vehicle)
        .handler("HideSelectVehicle", &GUIManager::HideSelectVehicle)
        .handler("UpdateStatusVehicle", &GUIManager::UpdateStatusVehicle)
        // The HUD registers before the launch control places the first figure (see the class).
        .executionOrder(-100);
}

void GUIManager::created() {
    CoinManager::GetCoin();
    UpdateTextCoin();
    // A HUD that has not started yet still shows a payment.
    balanceListener = CoinManager::BalanceChanged.subscribe([self = cc::Ref<GUIManager>(this)](int) {
        if (GUIManager* hud = self.get()) hud->UpdateTextCoin();
    });
    // These flags are static and outlive a scene, for instance a pause still set when the end
    // panel was left for the menu, so a new HUD clears them.
    BadLogic::playing = false;
    BadLogic::pause = false;
}

void GUIManager::start() {
    Instance = this;
    // From here on the HUD is put into its look before a launch, however the scene data left these
    // objects: control panel on, countdown, eject button and end panel off.
    setActive(panelUIGPL, true);
    disable_txtCountdown();
    hideButtonEject();
    if (MissionControl* m = missionControl.get()) m->showMission();
    if (ScoreEndGame* panel = scoreEndGame.get()) panel->gameObject().setActive(false);
    startRoutine(refreshBadgeLater());
    if (VehiclesTrail* trial = vehiclesTrail.get()) trial->gameObject().setActive(true);
}

cc::Routine GUIManager::refreshBadgeLater() {
    // Counts real time, so a pause that stops the game clock does not hold the badge back.
    co_await cc::waitRealSeconds(1);
    UpdateStatusVehicle();
}

// The event is static and outlives the HUD; without this, each round scene would leave one more
// dead listener behind.
void GUIManager::onDestroy() { CoinManager::BalanceChanged.unsubscribe(balanceListener); }

void GUIManager::update() {
    // Desktop testing: the end panel without scoring, freezing or reports.
    if (engine().input().keyDown(cc::Key::F8)) {
        showEndGame();
        if (MissionControl* m = missionControl.get()) m->ShowMissioEndgame();
    }
}

void GUIManager::UpdateTextCoin() {
    if (cc::Text* t = txtCoinmain.get()) t->text = std::to_string(CoinManager::Balance());
}

void GUIManager::_Countdown(const std::string& text) {
    cc::Text* t = txtCountdown.get();
    // Without a label nothing below runs, so the backing and the eject button stay as they are.
    if (!t) return;
    if (!t->enabled()) t->setEnabled(true);
    t->text = text;
    setActive(countdownBacking, true);
    hideButtonEject();
}

void GUIManager::disable_txtCountdown() {
    // Only the text component is switched off, not its object. The backing is an object of its own
    // and is hidden even when the label is missing or already off.
    if (cc::Text* t = txtCountdown.get(); t && t->enabled()) t->setEnabled(false);
    setActive(countdownBacking, false);
}

void GUIManager::_reset() {
    // Only a run without a display prints this line.
    if (engine().headless()) cc::EventLine("reset").print();
    if (PlayerControlManager* control = ControlManager.get()) control->click_Reset();
    if (TIP* tip = engine().findFirst<TIP>()) tip->ShowMessage(kNothingHit);
}

void GUIManager::_PanelUIGPLStatus(bool status) { setActive(panelUIGPL, status); }
void GUIManager::showButtonEject() { setActive(goBtnEject, true); }
void GUIManager::hideButtonEject() { setActive(goBtnEject, false); }

void GUIManager::hideVehiclesTrail() {
    if (VehiclesTrail* trial = vehiclesTrail.get()) trial->gameObject().setActive(false);
}

void GUIManager::OnEndGame() {
    // The freeze comes before the panels, so the figure is already halted while they are filled.
    // Achievement progress is reported last, once the mission and the launch control have had
    // their turn.
    BadLogic::pause = true;
    engine().time().timeScale = 0;
    showEndGame();
    if (MissionControl* m = missionControl.get()) m->ShowMissioEndgame();
    if (FireworkScript* f = fireWork.get()) f->_Play();
    if (PlayerControlManager* control = ControlManager.get()) control->_OnEndGame();
    hideButtonEject();  // a rider still in a wrecked vehicle has nothing left to jump from
    RoundEndAchievements::report();
}

void GUIManager::showEndGame() {
    // Leaves time and the pause flag alone, which is what lets the F8 test key call it in a
    // running round.
    if (ScoreEndGame* panel = scoreEndGame.get()) panel->SHOW();
}

void GUIManager::showPause() {
    withAds("showPause", [](AdsMgr& ads) { ads.RequestNativeInterstitialAd2(); });
    BadLogic::pause = true;
    engine().time().timeScale = 0;
    // Over everything the scene added to the HUD after it (the vehicle trial, the shop).
    if (cc::GameObject* layer = panelPause.get()) layer->setAsLastSibling();
}

void GUIManager::hidePause() {
    engine().time().timeScale = 1;
    BadLogic::pause = false;
}

void GUIManager::ClickAgain() {
    leaveEndPanelAds("ClickAgain");
    Daily::addTimes(1);
    // Every retry starts on foot; picking the on-foot slot resets the round itself.
    withManager(PlayerControlManager::Instance, [&](PlayerControlManager& control) { control.resetOnFoot(); });
    if (MissionControl* m = missionControl.get()) {
        // The mission is reset before it is shown again, so showMission works from the state the
        // reset leaves.
        m->resetsaukhiHoanthanh();
        m->showMission();
    }
    // Searched for in the scene, so it does not depend on the scoreEndGame reference being set.
    if (ScoreEndGame* panel = engine().findFirst<ScoreEndGame>()) panel->HideAnimation();
    if (FireworkScript* f = fireWork.get()) f->resetGO();
    // The thaw waits until the figure, the mission and the panel have been dealt with, so time
    // does not run on over the finished round.
    engine().time().timeScale = 1;
    BadLogic::pause = false;
}

void GUIManager::ClickToMenu() {
    leaveEndPanelAds("ClickToMenu");
    engine().loadScene(EditorSession::testing() ? "Editor" : "Home");  // a test round goes back to its editor
}

void GUIManager::OnClick_Vehicle() {
    withAds("OnClick_Vehicle", [](AdsMgr& ads) {
        // HideSelectVehicle shows the banner again with the same number, so the two have to be
        // changed together.
        ads.CloseBanner(1200);
        ads.RequestNativeInterstitialAd2();
    });
    // The ad calls above have gone out by now, whether or not there is a shop to open.
    if (VehicleSelectManager* shop = vehicleSelect.get())
        shop->ShowVehicleSelect();
    else
        cc::logError("GUIManager.OnClick_Vehicle: the HUD has no vehicleSelect to open");
}

void GUIManager::HideSelectVehicle() {
    withAds("HideSelectVehicle", [](AdsMgr& ads) { ads.ShowBanner(1200); });
    if (VehicleSelectManager* shop = vehicleSelect.get()) shop->HideVehicleSelect();
    // A purchase in the shop changes both the balance and the locked vehicles, so the count is
    // taken afresh.
    UpdateStatusVehicle();
}

void GUIManager::UpdateStatusVehicle() {
    VehicleSelectManager* shop = vehicleSelect.get();
    // No shop counts as 0, which hides the badge. The number is written only while the badge is
    // visible, so at 0 the old text stays unseen underneath.
    int n = shop ? shop->CheckStatus() : 0;
    setActive(statusVehicle, n > 0);
    if (cc::Text* t = textStatus.get(); t && n > 0) t->text = std::to_string(n);
}
