/*
 * Runs the figure through a round. _Start freezes the bodies and resets the round's flags; a
 * launch or StartWithVehicles frees them and sets checking, which lets update watch the root's
 * speed for rest. Meanwhile update loosens the joints after take-off, counts flips and adds up air
 * time, and the body parts report hits and breaks through noteHit and noteBreak. When detectRest
 * has counted down, endRound hands the collected numbers to the score, the recording, the records
 * and the report, in an order where later steps use earlier results.
 */
#include "game/ragdoll/PlayerMovement.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/core/ReplayMarks.h"
#include "game/ragdoll/CollisionControl.h"
#include "game/ragdoll/FlipCount.h"
#include "game/savedreplays/RoundRecording.h"
#include "game/scoring/CrashReport.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/MapRecords.h"
#include "game/scoring/RoundEnded.h"
#include "game/scoring/ScoreManager.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"

namespace {

constexpr float kRestSpeed = 1.0f;       // below it the root counts as resting
constexpr float kTakeOffSpeed = 10.0f;   // above it an on-foot figure is flying
constexpr float kRestTime = 3.0f;        // the countdown's start value
constexpr float kCountdownShown = 2.5f;  // the countdown shows once the timer is below this
constexpr float kRoundOver = -0.4f;
constexpr float kInertiaFrozen = 0.34f;  // body parts turn sluggishly until the figure flies
constexpr float kInertiaFlying = 0.05f;

}  // namespace

void PlayerMovement::created() {
    collisionControl.clear();
    // A missing body or control keeps its slot as null, so the indices match rg2dchils; the loops
    // below test for it.
    for (const auto& part : rg2dchils)
        collisionControl.push_back(part ? part->gameObject().getBehaviour<CollisionControl>() : nullptr);
    // Taken once at creation: a later change to BadLogic::powerEject does not reach this figure.
    powerEject = localEject ? powerLocalEject : BadLogic::powerEject;
    changeLimit = false;
}

void PlayerMovement::_Start() {
    if (pointStart) transform().setPosition(pointStart->transform().position());
    if (rg2d) rg2d->setKinematic(true);
    _KinematicOfRg2dChils(true);
    setInertia(kInertiaFrozen);
    checking = changeLimit = setOnSidedown = jump = false;
    dame = true;
    angleMove = 0;
    intro = !GUIManager::Instance;
}

void PlayerMovement::_ADDFORCE(float ratioTemp) {
    ratio = ratioTemp;
    _AddForceAtPosition();
}

void PlayerMovement::_AddForceAtPosition() {
    checking = true;
    markRelease();
    if (rg2d && rg2d->isKinematic()) rg2d->setKinematic(false);
    _KinematicOfRg2dChils(false);
    startRoutine(delay__AddForceAtPosition());
}

cc::Routine PlayerMovement::delay__AddForceAtPosition() {
    // The caller has already freed the bodies, so only the push waits for the frame's end.
    co_await cc::endOfFrame();
    // A plain force, acting over the next physics step: the push is power × ratio × one step.
    if (rg2d && directionI)
        rg2d->addForceAtPosition(directionI->Direction * (power * ratio), directionI->transform().position());
    // These three arm the flight: air time counts from here, and update may loosen the joints once
    // more when the root passes kTakeOffSpeed. They are set even when no marker gave a push.
    timerAir = 0;
    setOnSidedown = false;
    jump = true;
}

void PlayerMovement::StartWithVehicles() {
    checking = true;
    markRelease();
    changeLimit = false;
    if (rg2d) rg2d->setKinematic(false);
    _KinematicOfRg2dChils(false);
    // A seated figure keeps this inertia, since update switches to kInertiaFlying only on foot.
    setInertia(kInertiaFrozen);
}

void PlayerMovement::markRelease() {
    releasedAt_ = engine().time().time;
    markReplay(engine(), cc::ReplayMarkKind::Launch);
    // A new launch times its own first impact; injuries and countTimeBone carry on.
    firstHit = -1;
}

int PlayerMovement::noteHit(int part, int points) {
    if (releasedAt_ >= 0 && firstHit < 0) firstHit = sinceRelease();
    return injuries.addHit(part, points, sinceRelease());
}

void PlayerMovement::noteBreak(int part) {
    countTimeBone += 1;
    injuries.addBreak(part);
}

float PlayerMovement::sinceRelease() const {
    // Subtracted as double and narrowed afterwards, so a long session keeps its precision.
    return releasedAt_ < 0 ? 0.0f : float(engine().time().time - releasedAt_);
}

void PlayerMovement::_Eject(cc::Vec2 direction) {
    markReplay(engine(), cc::ReplayMarkKind::Eject);
    setAllRgToJump();
    if (rg2d) rg2d->addForce(direction * powerEject);
}

void PlayerMovement::setInertia(float value) {
    for (const auto& part : rg2dchils)
        if (part) part->setInertia(value);
}

void PlayerMovement::setAllRgToJump() {
    for (const auto& part : collisionControl)
        if (part) part->_setAngleOnJump();
    changeLimit = false;
}

void PlayerMovement::setAllToNormal() {
    for (const auto& part : collisionControl)
        if (part) part->_setAngleNormal();
}

void PlayerMovement::showBoneALL() {
    if (isShowBoneall) return;
    isShowBoneall = true;
    for (const auto& part : collisionControl)
        if (part) part->showBoneAll();
}

void PlayerMovement::_takeDameALL() {
    // Each part's _TakeDame calls back here; its blockdame flag stops the loop.
    for (const auto& part : collisionControl)
        if (part) part->_TakeDame();
}

void PlayerMovement::_KinematicOfRg2dChils(bool status) {
    for (const auto& part : rg2dchils)
        if (part) part->setKinematic(status);
}

void PlayerMovement::update() {
    const float dt = engine().time().deltaTime;
    // Desktop testing: launch again with the stored ratio. A seated figure has no marker to push along.
    if (engine().input().keyDown(cc::Key::F9) && directionI) _AddForceAtPosition();
    const float v = rg2d ? rg2d->velocity().length() : 0.0f;
    if (checking) detectRest(v, dt);

    // setOnSidedown makes this happen once per launch; a seated figure is left out, and _Eject
    // gives it the jump limits.
    if (!withVehicles && jump && !setOnSidedown && v > kTakeOffSpeed) {
        setOnSidedown = true;
        setInertia(kInertiaFlying);
        setAllRgToJump();
    }

    countFlip(angleOnCircle(transform().rotation()), addFlipTime, angleMove);

    if (isAir) timerAir += dt;
}

void PlayerMovement::detectRest(float v, float dt) {
    // One frame at speed 1 or more restarts the whole countdown and lets impacts hurt again.
    if (v >= kRestSpeed) {
        timer = kRestTime;
        dame = true;
        if (!intro) {
            withManager(GUIManager::Instance, [&](GUIManager& hud) { hud.disable_txtCountdown(); });
            withManager(PlayerControlManager::Instance,
                        [&](PlayerControlManager& control) { control.StatusCam(true); });
        }
        return;
    }
    timer -= dt;
    if (timer >= kCountdownShown) return;
    if (!intro) {
        // Rounding timer + 1 shows 3 while the timer is above 1.5, 2 down to 0.5, then 1 to the
        // end.
        withManager(GUIManager::Instance,
                    [&](GUIManager& hud) { hud._Countdown(std::to_string(cc::roundHalfEven(timer + 1))); });
        withManager(PlayerControlManager::Instance, [&](PlayerControlManager& control) { control.StatusCam(false); });
    }
    // Once the countdown shows, impacts on the resting figure no longer count.
    dame = false;
    // Reached about 3.4 s after the last movement (3 + 0.4). Clearing checking below makes
    // endRound run once per release.
    if (timer < kRoundOver) {
        if (!intro) endRound();
        dame = false;
        checking = false;
    }
}

void PlayerMovement::endRound() {
    withManager(ScoreManager::Instance, [this](ScoreManager& score) {
        if (score.curScore > 0) {
            endScoredRound(score);
            return;
        }
        withManager(GUIManager::Instance, [](GUIManager& hud) { hud._reset(); });  // the attempt is simply repeated
    });
}

void PlayerMovement::endScoredRound(ScoreManager& score) {
    VehiclesMovement* vehicle = riddenVehicle();
    // CountBreakVehicles must run before figures(), which reads the countBreak it leaves on the
    // vehicle.
    const float vehicleBreaks = vehicle ? vehicle->CountBreakVehicles() : 0;  // on foot nothing of a vehicle can break
    // figures() later reads air time, total and coins back from score, so the totals are settled
    // first.
    score.SetScoreALL(timerAir, float(countTimeBone), angleMove, vehicleBreaks);
    BadLogic::playing = false;
    withManager(GUIManager::Instance, [](GUIManager& hud) { hud.OnEndGame(); });
    const RoundFigures round = figures(score, vehicle);
    if (RoundRecording* recording = RoundRecording::of(engine())) recording->roundEnded(round);
    // keep() comes before Show, which is given the records it returns.
    const std::vector<NewRecord> records = MapRecords::keep(BadLogic::nameMap, round, score.beatBestScore());
    withManager(CrashReport::Instance, [&](CrashReport& report) { report.Show(round, records); });
    RoundEnded::tell(round);
    withManager(GUIManager::Instance, [](GUIManager& hud) { hud.disable_txtCountdown(); });
}

VehiclesMovement* PlayerMovement::riddenVehicle() const {
    if (!withVehicles) return nullptr;
    VehiclesMovement* vehicle = nullptr;
    withManager(PlayerControlManager::Instance,
                [&](PlayerControlManager& control) { vehicle = control.vehiclesMovement.get(); });
    return vehicle;
}

std::string PlayerMovement::riddenVehicleName() const {
    int index = -1;
    withManager(VehiclesManager::Instance, [&](const VehiclesManager& roster) { index = roster.indexVehicles; });
    // No selection, or an index outside the roster, gives an empty name.
    return index >= 0 && index < VehiclesManager::kCount ? VehiclesManager::kNames[index] : "";
}

RoundFigures PlayerMovement::figures(const ScoreManager& score, const VehiclesMovement* vehicle) const {
    RoundFigures f;
    f.damage = score.curScore;
    f.airTime = score.AirTimeScore.times;
    f.bones = countTimeBone;
    f.flips = int(angleMove);
    f.vehicleBreaks = vehicle ? int(vehicle->countBreak) : 0;  // the count the vehicle kept when it was asked
    f.firstHit = firstHit;
    // f.ejectGap is left at its default unless ejectedAt is 0 or more.
    if (vehicle && vehicle->ejectedAt >= 0) f.ejectGap = vehicle->ejectGap;
    f.total = score.totalScore();
    f.coins = score.coinEarned();
    f.rows = score.texts();
    f.parts = injuries.parts();
    f.best = injuries.best();
    // The name comes from the roster's selection, which does not tell whether this figure rides,
    // so vehicle decides.
    f.vehicle = vehicle ? riddenVehicleName() : std::string();
    return f;
}

void PlayerMovement::onTriggerStay(cc::Collider& other) {
    const cc::GameObject& area = other.gameObject();
    if (area.compareTag("PLATFORM")) {
        // Overlapping platforms work because this repeats: leaving one sets isAir, and the stay in
        // the other clears it again.
        isAir = false;
    } else if (area.compareTag("CheckEnd") && !changeLimit) {
        // Stay repeats while the root is inside the area; changeLimit lets the limits be restored
        // once until it is cleared again.
        setAllToNormal();
        changeLimit = true;
    }
}

void PlayerMovement::onTriggerExit(cc::Collider& other) {
    if (other.gameObject().compareTag("PLATFORM")) isAir = true;
}
