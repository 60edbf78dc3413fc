/*
 * Turns contacts on one body part into damage. onCollisionEnter reads the hinge's reaction force,
 * lets ImpactMeasure grade it, and passes the result on as score, combo popup, replay mark, camera
 * shake and splash effects, while a timed routine fades the bruise. blockdame is the gate shared
 * by impacts, _TakeDame and both flash routines: it is raised when a hit is accepted and lowered
 * when a routine ends. created prepares the hinge limits and start the colours; later changes
 * between normal and jump limits go through setLimits.
 */
#include "game/ragdoll/CollisionControl.h"

#include "engine/physics/Collision.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Log.h"
#include "game/audio/SoundScript.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/core/ReplayMarks.h"
#include "game/effects/CameraShake.h"
#include "game/effects/DustManager.h"
#include "game/effects/HitPopups.h"
#include "game/ragdoll/ImpactMeasure.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "game/scoring/BodyParts.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/settings/GameSettings.h"

namespace {

constexpr float kFlashStep = 0.1f;     // the bruise shows full, then half, each this long
constexpr float kSkeletonTime = 1.0f;
constexpr float kOutlineScale = 1.35f;  // the outline is the part's own shape this much larger, behind it
const cc::Color kOutlineColor = cc::Color::rgba8(40, 210, 255, 255);  // bright blue against the yellow figure
constexpr float kSeatPlay = 10.0f;     // a seated part keeps within this many degrees of its seat angle

/// The torso bends forward further than its limits say: each spine part adds its share.
float spineWidening(const std::string& name) {
    if (name == "spine") return 15;
    if (name == "spine (1)") return 20;
    if (name == "spine (2)") return 30;
    return 0;
}

// A wrong count is logged before the resize, so the message shows the configured size; a lone
// [-20] then becomes [-20, 0], and extra values are dropped. Later code indexes both entries
// without checking.
void checkPair(std::vector<float>& pair, const char* field, const cc::GameObject& part) {
    if (pair.size() == 2) return;
    cc::logError(std::string("CollisionControl on \"") + part.path() + "\": " + field + " needs [lower, upper], has " +
                 std::to_string(pair.size()) + " values");
    pair.resize(2);
}

}  // namespace

void CollisionControl::created() {
    hingeJoint2D = gameObject().getBehaviour<cc::HingeJoint>();
    movement = gameObject().getBehaviourInParent<PlayerMovement>();
    playerLayer_ = cc::Layers::indexOf("Player");
    vehicleLayer_ = cc::Layers::indexOf("VEHICLES");
    bodyPart_ = bodyPartOfObject(gameObject().name()).value_or(-1);
    // A part rests against the other parts and the seat all ride long; only a vehicle's touch
    // means anything to it (see onCollisionStay).
    setCollisionStayLayers(vehicleLayer_ >= 0 ? 1u << vehicleLayer_ : 0u);
    withVehicles = movement && movement->withVehicles;
    checkPair(angleNormal, "angleNormal", gameObject());
    checkPair(angleOnJump, "angleOnJump", gameObject());

    // Only the upper limit grows: 10 on "spine (1)" becomes 30. This needs the pair check above
    // and must precede _setAngleNormal, which pushes the value to the hinge.
    angleNormal[1] += spineWidening(gameObject().name());

    if (!withVehicles) {
        _setAngleNormal();
    } else if (hingeJoint2D) {
        // The pose at creation is taken as the seat pose: a joint at 30 degrees is held to 20..40.
        const float j = hingeJoint2D->jointAngle();
        angleIdleWithVehicle = {j - kSeatPlay, j + kSeatPlay};
        setLimits(angleIdleWithVehicle[0], angleIdleWithVehicle[1]);
    }
}

void CollisionControl::start() {
    sprMain = gameObject().getBehaviour<cc::SpriteRenderer>();
    if (SETUP) colorBase = SETUP->colorNormal[HidenBody ? 1 : 0];
    if (sprMain) sprMain->color = colorBase;

    if (sprStatus) {
        const cc::Color bruise = sprStatus->color;
        // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128, not 127. Alpha starts at 0,
        // so the overlay can stay enabled and unseen until a hit raises it.
        colorStatus = {uint8_t(bruise.r * 255 + 0.5f), uint8_t(bruise.g * 255 + 0.5f), uint8_t(bruise.b * 255 + 0.5f), 0};
        showStatus();
        sprStatus->setEnabled(true);
    }
    if (sprHit) sprHit->setEnabled(false);

    if (gameObject().name() == "head")
        if (cc::GameObject* neck = gameObject().findChild("spine"))
            if (auto* neckSprite = neck->getBehaviour<cc::SpriteRenderer>()) neckSprite->color = colorBase;

    intro = !GUIManager::Instance;
}

void CollisionControl::setLimits(float lower, float upper) {
    angleLimit.min = lower;
    angleLimit.max = upper;
    if (hingeJoint2D) hingeJoint2D->setLimits(angleLimit);
}

void CollisionControl::_setAngleNormal() { setLimits(angleNormal[0], angleNormal[1]); }

void CollisionControl::_setAngleOnJump() { setLimits(angleOnJump[0], angleOnJump[1]); }

void CollisionControl::showStatus() {
    if (sprStatus) sprStatus->color = colorStatus.toColor();
}

void CollisionControl::onCollisionEnter(const cc::Collision& collision) {
    if (!movement || !movement->dame) return;
    // Cleared before the filters, so a contact they ignore leaves 0 here rather than the previous
    // force.
    totalTemp = 0;
    if ((collision.gameObject && collision.gameObject->layer() == playerLayer_) || blockdame) return;
    blockdame = true;

    const float force = hingeJoint2D ? hingeJoint2D->reactionForce().length() : 0.0f;
    totalTemp = force;
    const ImpactMeasure impact = ImpactMeasure::of(force, maxForce, intro);
    if (impact.scores) withManager(ScoreManager::Instance, [&](ScoreManager& score) { score.SetScore(impact.score); });
    if (impact.scores) {
        const int combo = movement->noteHit(bodyPart_, impact.score);
        if (!intro)
            withManager(HitPopups::Instance, [&](HitPopups& popups) {
                popups.showHit(collision.firstPoint(), bodyPart_, impact.score, impact.showbone(), combo);
            });
    }
    if (impact.scores && !intro) markReplay(engine(), cc::ReplayMarkKind::Hit, int32_t(impact.score));
    // A hard knock jolts the view, harder the harder it was.
    if (impact.blood() && !intro)
        withManager(CameraShake::Instance, [&](CameraShake& camera) { camera.shake(impact.alpha / 255.0f); });
    // Set before _switchColor, because the flash takes its starting strength from this byte.
    colorStatus.a = uint8_t(impact.alpha);

    if (impact.skeletonFlash) movement->showBoneALL();
    showbone = impact.showbone();
    splash(impact, collision);
    _switchColor();
}

void CollisionControl::splash(const ImpactMeasure& impact, const cc::Collision& collision) {
    // In the intro the effects sit on the part itself: the frozen scene has no contact to show.
    const cc::Vec2 at = intro ? transform().position() : collision.firstPoint();
    const auto blood = [at](DustManager& effects) { effects.playBlood(at); };
    if (impact.blood()) withManager(DustManager::Instance, blood);
    // On a platform, alpha 120 to 179 gives dust and sound only; from 180 blood comes as well.
    if (!impact.dustOnPlatform() || !collision.gameObject || !collision.gameObject->compareTag("PLATFORM")) return;
    // The intro shows blood in place of dust and plays no sound.
    if (intro) {
        withManager(DustManager::Instance, blood);
        return;
    }
    withManager(DustManager::Instance, [at](DustManager& effects) { effects.play(at); });
    withManager(SoundScript::Instance, [&](SoundScript& sound) { sound._PlayClipHitBody(); });
}

void CollisionControl::onCollisionStay(const cc::Collision& collision) {
    if (intro || !collision.gameObject || collision.gameObject->layer() != vehicleLayer_) return;
    withManager(PlayerControlManager::Instance, [&](PlayerControlManager& control) { control.OutVehicle(); });
}

void CollisionControl::_switchColor() {
    // The skeleton flash drives the same overlay, bone picture and blockdame, so a bruise flash
    // beside it would cut it short.
    if (isShowbomeAll) return;
    startRoutine(bruiseFlash());
}

cc::Routine CollisionControl::bruiseFlash() {
    if (showbone) {
        // A break drops any jump limits, so the part returns to its normal range even in
        // mid-flight.
        _setAngleNormal();
        if (movement) movement->noteBreak(bodyPart_);
        if (!intro) {
            markReplay(engine(), cc::ReplayMarkKind::BoneBreak);
            withManager(SlowMotionManager::Instance, [](SlowMotionManager& slowMotion) { slowMotion._SlowOnHit(); });
            withManager(SoundScript::Instance, [](SoundScript& sound) { sound._PlayClipBoneBreak(); });
        }
    }
    showStatus();
    // With reduce motion on, a broken bone shows as a steady outline round the part, not a flash.
    if (showbone && GameSettings::reduceMotion())
        showBrokenOutline();
    else if (showbone && sprHit)
        sprHit->setEnabled(true);
    co_await cc::waitSeconds(kFlashStep);

    // Alpha 200 shows as 200, then 100, then 0, one step every kFlashStep; an odd value rounds
    // down, 255 to 127.
    colorStatus.a = uint8_t(colorStatus.a / 2);
    showStatus();
    co_await cc::waitSeconds(kFlashStep);

    colorStatus.a = 0;
    showStatus();
    // showbone is read again after the waits and cleared here; an outline made for reduce motion
    // is left in place.
    if (showbone) {
        if (sprHit) sprHit->setEnabled(false);
        showbone = false;
    }
    // Lowered last, so the part hears new impacts only after both steps, 0.2 s of waiting.
    blockdame = false;
}

void CollisionControl::showBrokenOutline() {
    const cc::SpriteRenderer* main = sprMain.get();
    // One outline per part: a second break finds brokenOutline set and adds nothing.
    if (!main || brokenOutline) return;
    // As a child of the part it follows the part's movement, and its scale is relative: a width of
    // 20 draws as 27.
    cc::GameObject& outline = engine().createObject("BrokenOutline", &gameObject());
    outline.transform().setLocalScale({kOutlineScale, kOutlineScale});
    auto& picture = outline.addBehaviour<cc::SpriteRenderer>();
    picture.sprite = main->sprite;
    picture.color = kOutlineColor;
    picture.flipX = main->flipX;
    picture.flipY = main->flipY;
    picture.sortingOrder = main->sortingOrder - 1;  // behind the part: only its rim shows
    brokenOutline = &picture;
}

void CollisionControl::showBoneAll() { startRoutine(skeletonFlash()); }

cc::Routine CollisionControl::skeletonFlash() {
    isShowbomeAll = true;
    blockdame = true;
    // With reduce motion on, the figure is deaf as long, but the whole skeleton does not flash.
    const bool flash = !GameSettings::reduceMotion();
    if (sprHit && flash) sprHit->setEnabled(true);
    colorStatus.a = flash ? 255 : 0;
    showStatus();
    co_await cc::waitSeconds(kSkeletonTime);

    blockdame = false;
    // flash was read once before the wait, so changing the setting meanwhile cannot leave the bone
    // picture on.
    if (sprHit && flash) sprHit->setEnabled(false);
    colorStatus.a = 0;
    showStatus();
    isShowbomeAll = false;
    if (movement) movement->isShowBoneall = false;
}

void CollisionControl::_TakeDame() {
    if (!movement || !movement->dame) return;
    totalTemp = 0;
    // Ends the mutual recursion: _takeDameALL below calls this on the figure's parts, this one
    // included, and a part that has already raised blockdame returns here.
    if (blockdame) return;
    blockdame = true;
    // With a positive maxForce the part only goes deaf for the flash time, with no visible bruise;
    // at zero or less it bruises fully and counts as broken.
    if (maxForce > 0) {
        colorStatus.a = 0;
    } else {
        colorStatus.a = 255;
        if (!intro) withManager(ScoreManager::Instance, [&](ScoreManager& score) { score.SetScore(0); });
    }
    showbone = colorStatus.a >= 220;
    _switchColor();
    movement->_takeDameALL();
}
