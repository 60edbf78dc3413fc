#pragma once
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/DirectionAddForce.h"
#include "game/scoring/InjuryLog.h"
#include "game/scoring/RoundFigures.h"

class CollisionControl;
class ScoreManager;
class VehiclesMovement;

/// The figure: a root body with body parts hanging from it on hinge joints. It holds the figure
/// frozen at the start, launches it (on foot with the power bar's ratio along its pose's marker,
/// or released by its vehicle), loosens its joints once it flies and restores them in the course's
/// "CheckEnd" area, counts flips and air time, and decides the end of the round: once the root has
/// rested below speed 1 it counts down, then either ends the round with the final score or, when
/// nothing scored, resets it.
///
/// Without a HUD in the scene (the home screen's intro) it moves the same way but never counts
/// down, scores or ends a round.
class PlayerMovement : public cc::Behaviour {
public:
    // ---- configuration (the figure template) ----
    cc::Ref<cc::Rigidbody> rg2d;                  // the root body: its speed decides rest and take-off
    std::vector<cc::Ref<cc::Rigidbody>> rg2dchils;  // the body parts, each with a CollisionControl
    cc::Ref<cc::GameObject> pointStart;           // where _Start puts the figure (optional)
    float power = 0;                              // launch power; on foot the pose's marker sets it
    bool withVehicles = false;                    // a figure seated on a vehicle
    bool contactRg = false;                       // its hands are held to the vehicle by joints
    bool localEject = false;                      // eject with powerLocalEject, not the global force
    float powerLocalEject = 0;

    // ---- state ----
    cc::Ref<DirectionAddForce> directionI;  // the pose's launch marker (on foot)
    float ratio = 0;                        // power-bar ratio of the launch, 0..1
    bool checking = false;                  // launched: the rest detection runs
    bool changeLimit = false;               // normal limits restored in "CheckEnd" since the last jump limits
    bool setOnSidedown = false;             // jump limits given after take-off
    bool jump = false;                      // the on-foot launch force has been applied
    std::vector<cc::Ref<CollisionControl>> collisionControl;  // of each body part, same order
    float powerEject = 0;
    bool dame = true;                       // impacts count as damage
    bool intro = false;                     // no HUD: the home screen's intro
    float angleMove = 0;                    // flips counted
    bool addFlipTime = false;               // a flip was counted; waiting for the turn away
    float timerAir = 0;                     // seconds outside "PLATFORM" areas since the launch
    bool isAir = false;                     // the root is outside every "PLATFORM" area
    float timer = 3;                        // rest countdown
    bool isShowBoneall = false;             // the whole-skeleton flash is showing
    int countTimeBone = 0;                  // bones broken so far
    InjuryLog injuries;                     // what each impact did to which body part
    /// Game seconds from the release (launch or the vehicle's start) to the first impact that
    /// bruised the figure; negative until that impact.
    float firstHit = -1;

    /// Puts the figure at its start point, freezes every body and arms the round state.
    void _Start();
    /// The on-foot launch with the power bar's ratio.
    void _ADDFORCE(float ratioTemp);
    /// Releases a seated figure when its vehicle starts; the vehicle carries it, no force.
    void StartWithVehicles();
    /// Gives the joints their jump limits and pushes the root by direction × powerEject.
    void _Eject(cc::Vec2 direction);
    void setInertia(float value);
    void setAllRgToJump();
    void setAllToNormal();
    /// Flashes the whole skeleton once (a very hard impact); ignored while a flash is showing.
    void showBoneALL();
    void _takeDameALL();
    /// Body part `part` (its place in kBodyParts) took an impact that scored `points`: the first
    /// one after the release sets firstHit. Returns the hits of the combo it belongs to so far.
    int noteHit(int part, int points);
    /// The bone of body part `part` broke.
    void noteBreak(int part);

    static void describe(cc::TypeInfo<PlayerMovement>& t) {
        t.field("rg2d", &PlayerMovement::rg2d)
            .field("rg2dchils", &PlayerMovement::rg2dchils)
            .field("pointStart", &PlayerMovement::pointStart)
            .field("power", &PlayerMovement::power)
            .field("withVehicles", &PlayerMovement::withVehicles)
            .field("contactRg", &PlayerMovement::contactRg)
            .field("localEject", &PlayerMovement::localEject)
            .field("powerLocalEject", &PlayerMovement::powerLocalEject);
    }

protected:
    void created() override;
    void update() override;
    void onTriggerStay(cc::Collider& other) override;
    void onTriggerExit(cc::Collider& other) override;

private:
    void _AddForceAtPosition();
    cc::Routine delay__AddForceAtPosition();
    void _KinematicOfRg2dChils(bool status);
    void detectRest(float speed, float dt);
    /// The figure came to rest: a round that scored ends (scored, the end panel shown, its figures
    /// told to RoundEnded); one that scored nothing is repeated.
    void endRound();
    void endScoredRound(ScoreManager& score);
    /// The vehicle this figure rides in the round, if any.
    VehiclesMovement* riddenVehicle() const;
    /// The roster name of the vehicle selected for the round.
    std::string riddenVehicleName() const;
    RoundFigures figures(const ScoreManager& score, const VehiclesMovement* vehicle) const;
    void markRelease();
    /// Game seconds since the release; 0 while frozen.
    float sinceRelease() const;

    double releasedAt_ = -1;  // game time of the release; negative while frozen
};
