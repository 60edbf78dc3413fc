/*
 * Drives the mission banner: texts, colours and the animator triggers that bring it in and out.
 * Hiding takes two steps, since HideMission just starts the animation and eventAimHide deactivates
 * the object at its end. Showing and hiding also reach the end panel, found by searching the
 * scene's roots at each call.
 */
#include "game/scoring/MissionManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/MaybeMissing.h"
#include "game/scoring/ScoreEndGame.h"

namespace {

// The end panel is hidden while the banner comes and goes, so the search includes inactive objects.
ScoreEndGame* endPanel(const cc::Engine& engine) {
    for (const auto& root : engine.roots())
        if (ScoreEndGame* p = root->getBehaviourInChildren<ScoreEndGame>(true)) return p;
    return nullptr;
}

}  // namespace

void MissionManager::created() { TickNormal(); }

void MissionManager::setInfoMission(const std::string& cointake, const std::string& info, const std::string& txtstatic) {
    setText(txtCoinCompleted, cointake);
    setText(txtInfoMission, info);
    setText(txtStatic, txtstatic);
}

void MissionManager::play(const char* trigger) {
    if (cc::Animator* a = animator.get()) {
        // The animator may have been switched off by _disableAnim, so it is enabled before the
        // trigger is set.
        a->setEnabled(true);
        a->setTrigger(trigger);
    }
}

void MissionManager::ShowMission() {
    // eventAimHide may have left the object inactive, so it is activated before the animation is
    // triggered.
    gameObject().setActive(true);
    play("show");
    // A scene without an end panel simply has no offer to open.
    if (ScoreEndGame* panel = endPanel(engine())) panel->setCoinBtn(true);
}

void MissionManager::HideMission() {
    play("hide");
    if (!withManager(AdsMgr::ins, [](AdsMgr& ads) { ads.ShowBanner(1200); }))
        cc::logWarning("MissionManager.HideMission: no AdsMgr; the ad banner is not shown");
    if (ScoreEndGame* panel = endPanel(engine())) panel->ResetDoubleCoinText();
}

void MissionManager::showMissionOnEndGame() {
    gameObject().setActive(true);
    play("showend");
}

void MissionManager::paint(const cc::Color& c) {
    // The reward text is not painted, so it keeps its own colour in both states.
    if (cc::Text* t = txtStatic.get()) t->color = c;
    if (cc::Text* t = txtInfoMission.get()) t->color = c;
}

void MissionManager::TickNormal() { paint({1, 1, 1, 1}); }
void MissionManager::TickCompleted() { paint(colorCompleted); }
// Deactivating here rather than in HideMission lets the hide animation play out first.
void MissionManager::eventAimHide() { gameObject().setActive(false); }

void MissionManager::_disableAnim() {
    if (cc::Animator* a = animator.get()) a->setEnabled(false);
}

void MissionManager::disableAnim() { cc::logDebug(""); }
