#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelJoint.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/vehicles/RigidbodyContact.h"
#include "game/vehicles/VehiclesCreatePlayer.h"
#include "game/vehicles/WheelScript.h"

class PlayerMovement;

/// A vehicle, on its root: it seats a figure in one of its seat poses, welds the figure's hands to
/// itself, keeps figure and vehicle from colliding while the figure sits, drives its wheel motors
/// on launch, throws the figure out on eject, notices when the figure has left the seat, counts
/// its broken parts for the score and raises dust where it lands.
///
/// Seat: Seated (from _Start; the seat line sees the figure; figure and vehicle ignore each other)
/// -> Out (the seat line is empty; handled the frame after: they collide again, the figure gets
/// its jump limits) -> Apart (the main body touches the figure: ignored again, no re-check) and,
/// on OutVehicle, back to the re-check.
///
/// Content: the main body `rg2d` is on the root, which is where its contacts arrive; the parts and
/// wheels are bodies of their own on joints with break forces, each with a WheelScript listed in
/// `wheelScripts`; `from_` and `_to` are children placed so that the line between them crosses the
/// seated figure of every seat pose; a vehicle whose seat pose 3 holds on, or that is a chair, sets
/// `ShopcartContact`. Figure and vehicle ignore each other while seated, so whatever carries the
/// figure (a seat, a foot rest) is on a layer other than "VEHICLES".
class VehiclesMovement : public cc::Behaviour {
public:
    // ---- configuration (the vehicle template) ----
    cc::Ref<cc::Rigidbody> rg2d;                        // the main body
    std::vector<cc::Ref<cc::WheelJoint>> wheelJonit2D;  // the driven wheels
    float speedMotor = 0;                               // degrees per second; negative drives to the right
    cc::Ref<cc::GameObject> from_, _to;                 // the seat line
    cc::Ref<VehiclesCreatePlayer> _CreatePlayer;        // the seat-pose figures and their seats
    std::vector<cc::Ref<WheelScript>> wheelScripts;     // the breakable parts
    std::vector<cc::Ref<cc::GameObject>> directionEject = std::vector<cc::Ref<cc::GameObject>>(2);
    cc::Ref<cc::Rigidbody> ShopcartContact;             // what the hands hold on chairs and in seat pose 3
    bool isChair = false;
    bool intro = false;

    // ---- state ----
    cc::Ref<PlayerMovement> playerMovenent;  // the seated figure
    float duration = 10000;                  // motor seconds of real time per unit of ratio
    cc::JointMotor motor;
    int maskPlayer = -1, maskVehicles = -1;  // the layers "Player" and "VEHICLES"
    bool ignorePlayer = false;               // the figure has not yet been noticed out of the seat
    int currentIndexPose = 0;
    int maxIndexPose = 0;
    bool contactARM = false;                 // the seated figure's hands are jointed to the vehicle
    float countBreak = 0;
    bool ignore_ = false;                    // figure-vehicle collisions are ignored
    bool playerExit = false;
    cc::Ref<RigidbodyContact> rgTemp;        // the seated figure's hands
    bool showdust = false;                   // a landing dust was raised less than 2 s ago
    double ejectedAt = -1;                   // game time of the eject, -1 before
    float ejectGap = -1;                     // metres between the rider's body and the outline half a second after the eject

    /// Freezes the vehicle, readies the motors (switched off) and seats a figure.
    void _Start();
    /// The launch: the vehicle and the figure are let go and the motors run for
    /// duration × ratioDuration seconds of real time.
    void _MoveVehicles(float ratioDuration);
    /// The hands let go and the figure is pushed along the eject points.
    void _Eject();
    void NextPose();
    void PrevPose();
    /// Destroys the breakable parts, the seated figure and the vehicle.
    void RemoveOb();
    /// Adds the broken parts to `countBreak` and returns it; called once, at the end of the round.
    float CountBreakVehicles();
    /// A body part touches the vehicle: the next frame checks again whether to keep ignoring.
    void OutVehicle();
    /// Whether figure and vehicle layers ignore each other, process-wide.
    void ignore_Collision(bool ignore);
    void createPlayer();
    void _ContactToARM();

    static void describe(cc::TypeInfo<VehiclesMovement>& t) {
        t.field("rg2d", &VehiclesMovement::rg2d)
            .field("wheelJonit2D", &VehiclesMovement::wheelJonit2D)
            .field("speedMotor", &VehiclesMovement::speedMotor)
            .field("from_", &VehiclesMovement::from_)
            .field("_to", &VehiclesMovement::_to)
            .field("_CreatePlayer", &VehiclesMovement::_CreatePlayer)
            .field("wheelScripts", &VehiclesMovement::wheelScripts)
            .field("directionEject", &VehiclesMovement::directionEject)
            .field("ShopcartContact", &VehiclesMovement::ShopcartContact)
            .field("isChair", &VehiclesMovement::isChair)
            .field("intro", &VehiclesMovement::intro)
            .handler("_Start", &VehiclesMovement::_Start)
            .handler("_MoveVehicles", &VehiclesMovement::_MoveVehicles)
            .handler("_Eject", &VehiclesMovement::_Eject)
            .handler("NextPose", &VehiclesMovement::NextPose)
            .handler("PrevPose", &VehiclesMovement::PrevPose)
            .handler("RemoveOb", &VehiclesMovement::RemoveOb)
            .handler("OutVehicle", &VehiclesMovement::OutVehicle);
    }

protected:
    void created() override;
    void update() override;
    void onCollisionEnter(const cc::Collision& collision) override;

private:
    void setMotors(bool on);
    cc::Routine motorRun(float seconds);
    cc::Routine dustCooldown();
    /// Seated: the figure is out once no collider of it crosses the seat line.
    void watchSeat();
    /// Out of the seat: the first frame lets them collide again, then the re-check runs until the
    /// main body touches the figure.
    void afterExit();
    cc::LayerMask playerMask() const { return maskPlayer >= 0 ? 1u << maskPlayer : 0u; }
    void changePose(int index);
    /// Dust where the vehicle lands.
    void raiseDust(cc::Vec2 point);
    cc::RoutineHandle motorRoutine_;
    long seatedAtStep_ = 0;  // the physics step count when the rider was last seated
    long seatCastAtStep_ = -1;  // the physics step count when the seat line was last cast
    cc::Ref<cc::Collider> seatedPart_;  // the rider's part the seat line crossed last time
};
