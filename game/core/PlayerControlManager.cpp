/*
 * Drives a round from placing a figure to launching it and starting over. start() and
 * click_Reset() both go through placeFigure(), which builds an on-foot figure or a vehicle
 * according to isVehicles; pressing starts the power bar that update() moves, and launch() hands
 * the bar's fill to whichever was built. Replacing a figure needs an order: camera targets go
 * first, then removeFigure(), then the new placement, which adds its own target. The HUD, score,
 * meteor and arrow managers are reached through withManager, so an absent one costs only its step.
 */
#include "game/core/PlayerControlManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/hazards/ArrowManager.h"
#include "game/hazards/MeteorScript.h"
#include "game/menus/VehicleSelectManager.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/rewards/Daily.h"
#include "game/savedreplays/RoundRecording.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/NumberText.h"
#include "game/scoring/ScoreManager.h"
#include "game/settings/GameSettings.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace {

// Each turn restarts the timer, so the value jumps from 1.15 back to about 1 and falls from there,
// and from -0.15 back to about 0. With durationClick 1 a sweep takes about 1.15 s: one second of
// movement, then 0.15 s held at full or empty.
constexpr float kTurnAbove = 1.15f;  // the bar shows full for the last 0.15 of the rise
constexpr float kTurnBelow = -0.15f;

}  // namespace

void PlayerControlManager::created() {
    // Passing false lets objects on layer 0 collide with each other.
    cc::Physics::ignoreLayerCollision(0, 0, false);
    if (!Instance) Instance = this;
}

void PlayerControlManager::start() {
    currentIndexPose = 0;
    maxIndexPose = int(POSE.size());
    // A vehicle scene may leave POSE empty; on foot, placeFigure() indexes POSE without a check,
    // so an empty list must stop here.
    if (!isVehicles && POSE.empty()) {
        cc::logError("PlayerControlManager on \"" + gameObject().path() + "\" has no POSE: no figure to place");
        return;
    }
    placeFigure(0);
    offDirection();
}

void PlayerControlManager::update() {
    // Unlike click_ResetInGame(), the key skips Daily::addTimes() and keeps isVehicles, so a
    // vehicle round restarts with a vehicle.
    if (engine().input().keyDown(cc::Key::R)) click_Reset();
    if (pressing) runPowerBar(engine().time().deltaTime);
}

void PlayerControlManager::runPowerBar(float dt) {
    timer += dt;
    if (isUp) value = timer / durationClick;
    if (isDown) value = (durationClick - timer) / durationClick;
    if (value > kTurnAbove) {
        timer = 0;
        isUp = false;
        isDown = true;
    }
    if (value < kTurnBelow) {
        timer = 0;
        isUp = true;
        isDown = false;
    }
    if (progressBar) progressBar->setFillAmount(value);
}

void PlayerControlManager::OnStartPress() {
    // Tapping to charge: the first tap starts the bar, the next one launches.
    if (pressing && GameSettings::tapToCharge()) return launch();
    withManager(GUIManager::Instance, [](GUIManager& hud) {
        hud._PanelUIGPLStatus(false);
        hud.hideVehiclesTrail();
    });
    if (btnView && btnView->activeSelf()) btnView->setActive(false);
    isUp = true;
    isDown = false;
    pressing = true;
    // The value itself needs no reset: the next frame computes it from the timer.
    timer = 0;
}

void PlayerControlManager::OnFinishPress() {
    // When tapping to charge, the release must not launch, or a tap would end the charge it just
    // began.
    if (!GameSettings::tapToCharge()) launch();
}

void PlayerControlManager::launch() {
    pressing = false;
    // Reads the fill the player saw rather than value, which can stand at 1.1 or -0.1 near a turn;
    // without a bar the launch gets 0.
    float ratio = progressBar ? progressBar->fillAmount() : 0.0f;
    // Set before the figure is pushed, so whatever reacts to the launch already sees the round as
    // running.
    BadLogic::playing = true;
    if (btnPlay) btnPlay->setActive(false);
    if (btnReset) btnReset->setActive(true);
    if (ratio > 1) ratio = 1;
    if (ratio <= 0) ratio = 0;
    cc::logDebug("ratio = " + floatText(ratio));
    if (isVehicles) {
        if (vehiclesMovement) vehiclesMovement->_MoveVehicles(ratio);
    } else if (playerMovement) {
        playerMovement->_ADDFORCE(ratio);
    }
}

void PlayerControlManager::placeFigure(float duration) {
    if (RoundRecording* recording = RoundRecording::of(engine())) recording->roundStarts();
    if (isVehicles) createWithVehicles(duration);
    else createNewPlayer(POSE[size_t(currentIndexPose)], duration);
    // An arrow launcher that started before this figure was placed has set no room aside in it: a
    // volley sticking into it would make its parts grow in flight.
    VehiclesMovement* vehicle = vehiclesMovement.get();
    // On a vehicle, the figure that needs the room is the seated one, which is missing when the
    // roster made no vehicle.
    PlayerMovement* figure = isVehicles ? (vehicle ? vehicle->playerMovenent.get() : nullptr) : playerMovement.get();
    if (figure)
        withManager(ArrowManager::Instance, [&](ArrowManager& arrows) { arrows.makeRoomIn(figure->gameObject()); });
}

void PlayerControlManager::createNewPlayer(const PoseType& pose, float duration) {
    curPlayerPref = pose.playerPref;
    curDirection = pose.directionAddForce;
    pressing = false;
    if (progressBar) progressBar->setFillAmount(0);

    cc::GameObject& figure = engine().instantiate(curPlayerPref.name);
    // A fallback position: a marker with a PosStart overrides it below.
    if (transPlay) figure.transform().setPosition(transPlay->transform().position());

    playerMovement = figure.getBehaviour<PlayerMovement>();
    if (!playerMovement) {
        cc::logError("figure template \"" + curPlayerPref.name + "\" has no PlayerMovement on its root");
        return;
    }
    playerMovement->_Start();
    playerMovement->directionI = curDirection;
    if (curDirection) {
        if (curDirection->PosStart) figure.transform().setPosition(curDirection->PosStart->transform().position());
        playerMovement->power = curDirection->power;
    }
    if (procamera) procamera->addCameraTarget(figure, 1, 1, duration, {0, 0});
    withManager(GUIManager::Instance, [&](GUIManager& hud) { hud._PanelUIGPLStatus(true); });
}

void PlayerControlManager::createWithVehicles(float duration) {
    pressing = false;
    if (progressBar) progressBar->setFillAmount(0);
    // The scene's own roster wins over the registered one. With neither, the error is logged, no
    // vehicle is made, and the HUD panel still shows.
    VehiclesManager* roster = vehiclesManager ? vehiclesManager.get() : VehiclesManager::Instance.get();
    if (!roster) cc::logError("PlayerControlManager on \"" + gameObject().path() + "\" rides a vehicle but has no vehicle roster");
    vehiclesMovement = roster ? roster->create_vehiclesMovement() : nullptr;
    if (vehiclesMovement) {
        vehiclesMovement->_Start();
        if (procamera && vehiclesMovement->playerMovenent)
            procamera->addCameraTarget(vehiclesMovement->playerMovenent->gameObject(), 1, 1, duration, {0, 0});
    }
    withManager(GUIManager::Instance, [&](GUIManager& hud) { hud._PanelUIGPLStatus(true); });
}

void PlayerControlManager::offDirection() {
    for (size_t i = 0; i < POSE.size(); ++i)
        if (DirectionAddForce* marker = POSE[i].directionAddForce.get())
            marker->gameObject().setActive(int(i) == currentIndexPose);
}

void PlayerControlManager::NextPose() {
    if (isVehicles) {  // the seat pose belongs to the vehicle
        if (vehiclesMovement) vehiclesMovement->NextPose();
        return;
    }
    // Wraps round: with three poses, 0, 1, 2, then 0 again; PrevPose() goes from 0 to 2.
    currentIndexPose = currentIndexPose + 1 < maxIndexPose ? currentIndexPose + 1 : 0;
    _choosePose();
}

void PlayerControlManager::PrevPose() {
    if (isVehicles) {
        if (vehiclesMovement) vehiclesMovement->PrevPose();
        return;
    }
    currentIndexPose = currentIndexPose <= 0 ? maxIndexPose - 1 : currentIndexPose - 1;
    _choosePose();
}

void PlayerControlManager::_choosePose() {
    if (POSE.empty()) return;
    if (procamera) procamera->removeAllCameraTargets();
    removeFigure();
    createNewPlayer(POSE[size_t(currentIndexPose)], 0);
    offDirection();
}

void PlayerControlManager::removeFigure() {
    // Both kinds are tested whatever isVehicles says: resetOnFoot() can clear the flag while the
    // old vehicle is still held here.
    if (vehiclesMovement) vehiclesMovement->RemoveOb();  // the vehicle takes its seated figure along
    vehiclesMovement = nullptr;
    if (playerMovement) engine().destroy(&playerMovement->gameObject());
    playerMovement = nullptr;
}

void PlayerControlManager::click_Reset() {
    if (procamera) procamera->setEnabled(true);
    if (progressBar) progressBar->gameObject().setActive(true);
    withManager(MeteorScript::Instance, [](MeteorScript& meteors) {
        meteors.RemoveMetes();
        meteors._Start();
    });
    withManager(ArrowManager::Instance, [&](ArrowManager& arrows) { arrows.RessetArrow(); });
    withManager(GUIManager::Instance, [&](GUIManager& hud) { hud.disable_txtCountdown(); });
    withManager(ScoreManager::Instance, [&](ScoreManager& score) { score._resetScore(); });
    if (procamera) procamera->removeAllCameraTargets();
    removeFigure();
    // Without any pose there is nothing to place on foot, and indexing POSE would be out of range.
    // The 0.5 is passed on to addCameraTarget(), where start() passes 0.
    if (isVehicles || !POSE.empty()) placeFigure(0.5f);
    if (btnPlay) btnPlay->setActive(true);
    if (btnReset) btnReset->setActive(false);
    withManager(GUIManager::Instance, [&](GUIManager& hud) { hud.hideButtonEject(); });
}

void PlayerControlManager::click_ResetInGame() {
    Daily::addTimes(1);
    resetOnFoot();
}

void PlayerControlManager::resetOnFoot() {
    VehicleSelectManager* shop = engine().findFirst<VehicleSelectManager>();
    // Slot 0 of the shop stands for going on foot. A missing shop, an empty list or an unset slot
    // all give null and lead to the local reset.
    ItemVehicleScript* onFoot = shop && !shop->itemVehicles.empty() ? shop->itemVehicles[0].get() : nullptr;
    if (onFoot) {
        onFoot->SelectVehicle();
        return;
    }
    isVehicles = false;
    click_Reset();
}

void PlayerControlManager::_OnEndGame() {
    if (btnReset) btnReset->setActive(false);
    // click_Reset() turns the bar back on; until then ModeReivew(true) does not bring it back,
    // since that switches only the parent.
    if (progressBar) progressBar->gameObject().setActive(false);
}

void PlayerControlManager::ModeReivew(bool status) {
    if (btnPlay) btnPlay->setActive(status);
    // The bar, not only its fill: while the course is looked over there is nothing to charge.
    if (cc::GameObject* bar = progressBar ? progressBar->gameObject().parent() : nullptr) bar->setActive(status);
    if (btnReset) btnReset->setActive(status);
    if (status && btnReset) btnReset->setActive(false);
}

void PlayerControlManager::StatusCam(bool status) {
    if (procamera) procamera->setEnabled(status);
}

void PlayerControlManager::__OnClickEject() {
    if (vehiclesMovement) vehiclesMovement->_Eject();
    withManager(GUIManager::Instance, [&](GUIManager& hud) { hud.hideButtonEject(); });
}

void PlayerControlManager::OutVehicle() {
    if (vehiclesMovement) vehiclesMovement->OutVehicle();
}

void PlayerControlManager::addTargetToCamera(cc::GameObject& target) {
    if (!procamera) return;
    // Old targets must go first, or the camera would go on following them along with this one.
    procamera->removeAllCameraTargets();
    procamera->addCameraTarget(target, 1, 1, 0, {0, 0});
}
