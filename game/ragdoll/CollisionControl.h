#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/HingeJoint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ragdoll/FileSetup.h"

class PlayerMovement;

/// One body part of the figure. It sets its hinge's angle limits (normal, jump, or held around the
/// seat pose on a vehicle) and judges every impact by the force its own hinge carries at that
/// moment: damage score, a bruise flash whose strength shows the impact, and on hard impacts a
/// broken bone (the bone picture flashes, the figure counts it, slow motion starts). With reduce
/// motion on, the broken part gets a steady outline instead of the flashing bone picture.
///
/// After a counted impact the part is deaf to new ones for 0.2 s of game time (longer in slow
/// motion); during the 1 s whole-skeleton flash every part is.
struct ImpactMeasure;

class CollisionControl : public cc::Behaviour {
public:
    /// A colour in bytes; the bruise colour's alpha byte carries the strength of the last impact.
    struct Rgba8 {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        cc::Color toColor() const { return cc::Color::rgba8(r, g, b, a); }
    };

    // ---- configuration (the figure template) ----
    cc::Ref<FileSetup> SETUP;             // the figure's palette
    bool HidenBody = false;               // a far-side part: the palette's second colour
    float maxForce = 1000;                // hinge force of a full-strength impact
    cc::Ref<cc::SpriteRenderer> sprStatus;  // the bruise overlay; its colour is the bruise colour
    cc::Ref<cc::SpriteRenderer> sprHit;     // the bone picture shown when the bone breaks
    std::vector<float> angleNormal = std::vector<float>(2);  // [lower, upper] degrees
    std::vector<float> angleOnJump = std::vector<float>(2);  // limits while flying after take-off

    // ---- state ----
    cc::Ref<PlayerMovement> movement;     // the figure's root
    cc::Ref<cc::HingeJoint> hingeJoint2D;
    cc::Ref<cc::SpriteRenderer> sprMain;
    bool withVehicles = false;
    std::vector<float> angleIdleWithVehicle = std::vector<float>(2);  // seat limits
    cc::Color colorBase;
    Rgba8 colorStatus;
    float totalTemp = 0;                  // hinge force of the last impact
    cc::JointAngleLimits angleLimit;
    bool showbone = false;                // the last impact broke the bone
    bool blockdame = false;               // deaf to impacts while a flash runs
    bool isShowbomeAll = false;           // the whole-skeleton flash is showing here
    bool intro = false;                   // no HUD in the scene
    cc::Ref<cc::SpriteRenderer> brokenOutline;  // the steady outline of a broken bone (reduce motion)

    void _setAngleNormal();
    void _setAngleOnJump();
    /// Starts this part's share of the whole-skeleton flash.
    void showBoneAll();
    /// Marks every part of the figure as just hit.
    void _TakeDame();
    /// Starts the bruise flash of the impact just measured.
    void _switchColor();

    static void describe(cc::TypeInfo<CollisionControl>& t) {
        t.field("SETUP", &CollisionControl::SETUP)
            .field("HidenBody", &CollisionControl::HidenBody)
            .field("maxForce", &CollisionControl::maxForce)
            .field("sprStatus", &CollisionControl::sprStatus)
            .field("sprHit", &CollisionControl::sprHit)
            .field("angleNormal", &CollisionControl::angleNormal)
            .field("angleOnJump", &CollisionControl::angleOnJump)
            .handler("_TakeDame", &CollisionControl::_TakeDame);
    }

protected:
    void created() override;
    void start() override;
    void onCollisionEnter(const cc::Collision& collision) override;
    /// Touching the vehicle after leaving the seat makes the vehicle check again whether the two
    /// should keep passing through each other.
    void onCollisionStay(const cc::Collision& collision) override;

private:
    int playerLayer_ = -1;   // looked up once: the callbacks come every step of a flight
    int vehicleLayer_ = -1;
    int bodyPart_ = -1;  // this part's place in kBodyParts; -1 for an object the report does not name
    void setLimits(float lower, float upper);
    void showStatus();
    void showBrokenOutline();
    cc::Routine bruiseFlash();
    /// Blood on the hardest impacts, dust and the hit sound on hard ones against a resting surface.
    void splash(const ImpactMeasure& impact, const cc::Collision& collision);
    cc::Routine skeletonFlash();
};
