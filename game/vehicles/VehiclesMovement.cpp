/*
 * Runs one vehicle from seating a figure to counting its broken parts. _Start freezes the body and
 * seats a figure, _MoveVehicles frees both and starts a timed motor routine, and _Eject releases
 * the hands and pushes the figure out. Each update checks the seat line until the figure is found
 * gone, and from then on decides whether the figure and vehicle layers collide. That setting
 * belongs to the whole process, so it reaches every object on the two layers. A pose change
 * destroys the figure and seats another.
 */
#include "game/vehicles/VehiclesMovement.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Log.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/effects/DustManager.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/scoring/GUIManager.h"
#include "game/vehicles/EjectClearance.h"

namespace {

constexpr float kMaxMotorTorque = 100000;
constexpr float kDurationPerRatio = 10000;   // seconds: at full power the motors never stop by themselves
constexpr float kInertiaOutOfSeat = 0.05f;
constexpr float kDustCooldown = 2.0f;        // seconds of game time between two landing dusts
constexpr float kIntroTurn = -120;           // the intro's figure is seated turned
constexpr double kEjectGapAfter = 0.5;       // game seconds after the eject at which the rider's gap is taken

}  // namespace

void VehiclesMovement::created() {
    maskPlayer = cc::Layers::indexOf("Player");
    maskVehicles = cc::Layers::indexOf("VEHICLES");
    if (maskPlayer < 0 || maskVehicles < 0)
        cc::logError("VehiclesMovement on \"" + gameObject().path() + "\": the layers \"Player\" and \"VEHICLES\" are not defined");
    ignore_Collision(true);
    currentIndexPose = 0;
    duration = kDurationPerRatio;
    // Without seats the count is 0, and changePose then does nothing.
    maxIndexPose = _CreatePlayer ? int(_CreatePlayer->posSpawn.size()) : 0;
    if (!rg2d) cc::logError("VehiclesMovement on \"" + gameObject().path() + "\" has no main body rg2d");
    if (!_CreatePlayer) cc::logError("VehiclesMovement on \"" + gameObject().path() + "\" has no _CreatePlayer seats");
}

void VehiclesMovement::ignore_Collision(bool ignore) {
    // An undefined layer has index -1 and cannot be passed on; ignore_ still records what was
    // asked for.
    if (maskPlayer >= 0 && maskVehicles >= 0) cc::Physics::ignoreLayerCollision(maskPlayer, maskVehicles, ignore);
    ignore_ = ignore;
}

void VehiclesMovement::_Start() {
    if (rg2d) rg2d->setKinematic(true);
    motor.motorSpeed = speedMotor;
    motor.maxMotorTorque = kMaxMotorTorque;
    for (const auto& wheel : wheelJonit2D) {
        if (!wheel) continue;
        // The wheels receive speed and torque while their motors are off, so a launch only has to
        // switch them on.
        wheel->setMotor(motor);
        wheel->setUseMotor(false);
    }
    createPlayer();
    ignore_Collision(true);
    ignorePlayer = true;
    playerExit = false;
}

void VehiclesMovement::createPlayer() {
    cc::GameObject* figure = _CreatePlayer ? _CreatePlayer->_Player(currentIndexPose) : nullptr;
    playerMovenent = figure ? figure->getBehaviour<PlayerMovement>() : nullptr;
    if (!playerMovenent) {
        if (figure) cc::logError("seat figure \"" + figure->name() + "\" has no PlayerMovement on its root");
        return;
    }
    // The turn has to come before the hands are welded, because the joints hold the pose of that
    // moment.
    if (intro) figure->transform().setRotation(figure->transform().rotation() + kIntroTurn);
    seatedAtStep_ = engine().time().fixedStepCount;
    if (playerMovenent->contactRg) {
        contactARM = true;
        _ContactToARM();
    } else {
        contactARM = false;
    }
    playerMovenent->_Start();
}

void VehiclesMovement::_ContactToARM() {
    rgTemp = playerMovenent ? playerMovenent->gameObject().getBehaviour<RigidbodyContact>() : nullptr;
    if (!rgTemp) {
        // A chair's figure may lack hand joints, so only other vehicles log this.
        if (!isChair)
            cc::logError("seat figure of \"" + gameObject().path() + "\" holds on (contactRg) but has no RigidbodyContact");
        return;
    }
    const bool holdsCart = isChair || currentIndexPose == 3;
    cc::Rigidbody* grip = holdsCart ? ShopcartContact.get() : rg2d.get();
    if (!grip) {
        // A hand welded to nothing would be welded to the world.
        cc::logError("VehiclesMovement on \"" + gameObject().path() + "\" has no " +
                     (holdsCart ? "ShopcartContact" : "rg2d") + " for the figure's hands to hold");
        return;
    }
    rgTemp->holdTo(grip);
}

void VehiclesMovement::setMotors(bool on) {
    for (const auto& wheel : wheelJonit2D)
        if (wheel) wheel->setUseMotor(on);
}

void VehiclesMovement::_MoveVehicles(float ratioDuration) {
    withManager(GUIManager::Instance, [&](GUIManager& hud) { hud.showButtonEject(); });
    if (rg2d) rg2d->setKinematic(false);
    if (playerMovenent) playerMovenent->StartWithVehicles();
    setMotors(true);
    // An earlier run is stopped first, since its timer would otherwise switch the motors off in
    // the middle of this drive.
    if (motorRoutine_) stopRoutine(motorRoutine_);
    // With duration at 10000, a ratio of 0.5 gives 5000 seconds of drive.
    motorRoutine_ = startRoutine(motorRun(duration * ratioDuration));
}

cc::Routine VehiclesMovement::motorRun(float seconds) {
    co_await cc::waitRealSeconds(seconds);  // slow motion and pause do not stretch the drive
    setMotors(false);
}

void VehiclesMovement::_Eject() {
    // The hands let go ahead of the checks below, so they are free even when the eject points are
    // missing.
    if (contactARM && rgTemp) rgTemp->letGo();
    if (!directionEject[0] || !directionEject[1]) {
        cc::logError("VehiclesMovement on \"" + gameObject().path() + "\" lacks its two eject points");
        return;
    }
    // The vector is not normalised, so the spacing of the points reaches the figure too: (1,1) and
    // (3,4) give (2,3).
    const cc::Vec2 d = directionEject[1]->transform().position() - directionEject[0]->transform().position();
    if (!playerMovenent) return;
    playerMovenent->_Eject(d);
    // Only the first eject sets the time, so a repeated one does not delay the gap measurement.
    if (ejectedAt < 0) ejectedAt = engine().time().time;
}

// With four poses, 2 goes to 3 and 3 wraps to 0.
void VehiclesMovement::NextPose() { changePose(currentIndexPose + 1 < maxIndexPose ? currentIndexPose + 1 : 0); }

// With four poses, 0 wraps to 3; with none it gives -1, which changePose turns away by its count
// check.
void VehiclesMovement::PrevPose() { changePose(currentIndexPose <= 0 ? maxIndexPose - 1 : currentIndexPose - 1); }

void VehiclesMovement::changePose(int index) {
    if (maxIndexPose <= 0) return;
    if (playerMovenent) engine().destroy(&playerMovenent->gameObject());
    playerMovenent = nullptr;
    currentIndexPose = index;
    createPlayer();
    // The figure the camera knew has just been destroyed, so the new one is handed over.
    if (!intro && playerMovenent)
        withManager(PlayerControlManager::Instance,
                    [&](PlayerControlManager& control) { control.addTargetToCamera(playerMovenent->gameObject()); });
}

void VehiclesMovement::RemoveOb() {
    for (const auto& part : wheelScripts)
        if (part) engine().destroy(&part->gameObject());
    if (playerMovenent) engine().destroy(&playerMovenent->gameObject());
    engine().destroy(&gameObject());
}

float VehiclesMovement::CountBreakVehicles() {
    for (const auto& part : wheelScripts)
        if (part && part->breaked) countBreak += 1;
    return countBreak;
}

// Only afterExit reads this flag, so a call while the figure is still seated changes no collision.
void VehiclesMovement::OutVehicle() { ignore_ = false; }

void VehiclesMovement::update() {
    if (!playerExit) watchSeat();
    else afterExit();
    // A gap below 0 means not yet measured. Raising a negative clearance to 0, such as -0.2 for a
    // part inside a shape, keeps the stored value out of that range, so the gap is measured once
    // per vehicle.
    if (ejectedAt >= 0 && ejectGap < 0 && playerMovenent && engine().time().time - ejectedAt >= kEjectGapAfter)
        ejectGap = std::max(0.0f, riderClearance(gameObject(), *playerMovenent));
}

void VehiclesMovement::watchSeat() {
    if (!from_ || !_to) return;
    // A rider placed this frame is where its transform says only after the next physics step; a
    // cast before that would see the seat empty.
    long step = engine().time().fixedStepCount;
    if (step <= seatedAtStep_) return;
    // Bodies move only in physics steps: between two, the line would find what it found last time.
    if (step == seatCastAtStep_) return;
    seatCastAtStep_ = step;
    const cc::Vec2 from = from_->transform().position(), to = _to->transform().position();
    // While the part the line crossed last time still crosses it, the rider is in the seat: that
    // one part is tested instead of casting through the whole course.
    if (cc::Collider* part = seatedPart_.get(); part && part->crossedBy(from, to, playerMask())) return;
    std::optional<cc::RaycastHit> hit = cc::Physics::linecast(from, to, playerMask());
    // The part found is kept for the cheaper test on the next step; a miss clears it and means the
    // seat is empty.
    seatedPart_ = hit ? hit->collider : nullptr;
    if (hit) return;
    playerExit = true;
    ignore_ = false;  // the layers are let collide the frame after
}

void VehiclesMovement::afterExit() {
    // This block runs once after each _Start: the flag drops at once, and later frames go straight
    // to the re-check below.
    if (ignorePlayer) {
        ignorePlayer = false;
        ignore_Collision(false);
        if (!intro) withManager(GUIManager::Instance, [&](GUIManager& hud) { hud.hideButtonEject(); });
        if (playerMovenent) {
            playerMovenent->setInertia(kInertiaOutOfSeat);
            playerMovenent->setAllRgToJump();
        }
    }
    if (ignore_) return;
    // A touch turns ignoring back on and sets ignore_, so later frames return at the line above
    // until OutVehicle clears it. Without a touch the flag stays false and the test repeats on the
    // next frame.
    ignore_Collision(rg2d && rg2d->isTouchingLayers(playerMask()));
}

void VehiclesMovement::onCollisionEnter(const cc::Collision& collision) {
    if (showdust || !collision.gameObject || !collision.gameObject->compareTag("PLATFORM")) return;
    if (rg2d && collision.otherRigidbody != rg2d.get()) return;  // a wheel or a part, not the body
    raiseDust(collision.firstPoint());
    // The flag is raised before the routine starts, so further contacts of the same landing raise
    // no second dust.
    showdust = true;
    startRoutine(dustCooldown());
}

cc::Routine VehiclesMovement::dustCooldown() {
    co_await cc::waitSeconds(kDustCooldown);
    showdust = false;
}

void VehiclesMovement::raiseDust(cc::Vec2 point) {
    withManager(DustManager::Instance, [&](DustManager& dust) { dust.play(point); });
}
