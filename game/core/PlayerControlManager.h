#pragma once
// What the launch control expects from its scene (content/templates/round/LaunchControl.json holds
// the control with its poses and markers; the round scene places that template and wires the rest):
//   progressBar   an Image with horizontal fill: the power bar (its object is shown and hidden)
//   btnPlay       the play button's object; its Button's onPress calls OnStartPress and its
//                 onRelease calls OnFinishPress (when tapping to charge, the release does nothing
//                 and the next press launches)
//   btnReset      the in-round reset button's object; its onClick calls click_ResetInGame
//   btnView       an object hidden when charging starts (the course overview button)
//   procamera     the FollowCamera on the world camera's object
//   the pose arrows call NextPose and PrevPose.
// The HUD (GUIManager) and the score keeper (ScoreManager) must be in the same scene, and the HUD
// must register before this control's first frame: a figure decides at placement whether it is in
// a round by whether a HUD is registered.
#include <vector>

#include "engine/camera/FollowCamera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/PoseType.h"
#include "game/vehicles/VehiclesManager.h"

class PlayerMovement;
class VehiclesMovement;

/// The launch control of the round scene. It places the figure at the start of the course in the
/// current pose, runs the power bar while the play button is held, launches the figure with the
/// bar's value on release, cycles the poses, and resets the round with a fresh figure. It owns the
/// follow camera's targets.
class PlayerControlManager : public cc::Behaviour {
public:
    /// The round scene's launch control: the first one created while the slot is empty.
    static inline cc::InstanceSlot<PlayerControlManager> Instance;

    // ---- configuration (the scene) ----
    cc::Ref<cc::Image> progressBar;
    float durationClick = 1;             // seconds the bar takes from empty to full
    cc::Ref<cc::GameObject> btnPlay;
    cc::Ref<cc::GameObject> btnReset;
    cc::Ref<cc::GameObject> btnView;
    cc::Ref<cc::GameObject> transPlay;   // first placement of a new figure
    cc::Ref<cc::FollowCamera> procamera;
    std::vector<PoseType> POSE;          // the on-foot poses in cycling order
    bool isVehicles = false;             // the figure rides a vehicle instead of launching on foot
    cc::Ref<VehiclesManager> vehiclesManager;  // the vehicle roster (the registered one when unset)

    // ---- state ----
    bool pressing = false;               // the play button is held and the bar moves
    float timer = 0;                     // seconds since the bar last turned
    bool isUp = false, isDown = false;   // the bar is rising / falling
    float value = 0;                     // the bar's raw value; runs outside [0, 1] near the turns
    cc::Ref<PlayerMovement> playerMovement;  // the current on-foot figure
    cc::Ref<VehiclesMovement> vehiclesMovement;  // the current vehicle
    cc::TemplateRef curPlayerPref;
    cc::Ref<DirectionAddForce> curDirection;
    int currentIndexPose = 0;
    int maxIndexPose = 0;

    void OnStartPress();
    void OnFinishPress();
    void NextPose();
    void PrevPose();
    /// Clears the figure, the countdown and the score and places a fresh figure. Leaves
    /// BadLogic.playing, BadLogic.pause and the time scale alone.
    void click_Reset();
    /// The in-round reset button: back on foot with a fresh figure.
    void click_ResetInGame();
    /// Picks the shop's on-foot slot, which resets the round; without a shop in the scene, goes on
    /// foot and resets here. One reset either way.
    void resetOnFoot();
    void _OnEndGame();
    /// The course overview: true shows the play button and the power bar, false hides them and reset.
    void ModeReivew(bool status);
    void StatusCam(bool status);
    /// Makes `target` the camera's only target.
    void addTargetToCamera(cc::GameObject& target);
    void createNewPlayer(const PoseType& pose, float duration);
    void createWithVehicles(float duration);
    void offDirection();
    /// The eject button: throws the figure out of the vehicle.
    void __OnClickEject();
    /// A body part touches the vehicle: forwarded to it.
    void OutVehicle();

    static void describe(cc::TypeInfo<PlayerControlManager>& t) {
        t.field("progressBar", &PlayerControlManager::progressBar)
            .field("durationClick", &PlayerControlManager::durationClick)
            .field("btnPlay", &PlayerControlManager::btnPlay)
            .field("btnReset", &PlayerControlManager::btnReset)
            .field("btnView", &PlayerControlManager::btnView)
            .field("transPlay", &PlayerControlManager::transPlay)
            .field("procamera", &PlayerControlManager::procamera)
            .field("POSE", &PlayerControlManager::POSE)
            .field("isVehicles", &PlayerControlManager::isVehicles)
            .field("vehiclesManager", &PlayerControlManager::vehiclesManager)
            .handler("OnStartPress", &PlayerControlManager::OnStartPress)
            .handler("OnFinishPress", &PlayerControlManager::OnFinishPress)
            .handler("NextPose", &PlayerControlManager::NextPose)
            .handler("PrevPose", &PlayerControlManager::PrevPose)
            .handler("click_Reset", &PlayerControlManager::click_Reset)
            .handler("click_ResetInGame", &PlayerControlManager::click_ResetInGame)
            .handler("_OnEndGame", &PlayerControlManager::_OnEndGame)
            .handler("ModeReivew", &PlayerControlManager::ModeReivew)
            .handler("StatusCam", &PlayerControlManager::StatusCam)
            .handler("__OnClickEject", &PlayerControlManager::__OnClickEject)
            .handler("OutVehicle", &PlayerControlManager::OutVehicle)
            // After the HUD, which must be registered when the first figure is placed.
            .executionOrder(100);
    }

protected:
    void created() override;
    void start() override;
    void update() override;

private:
    /// One frame of the power bar: the raw value sweeps up and down and the bar shows it clamped.
    void runPowerBar(float dt);
    /// Launches the figure (or its vehicle) with the bar's value.
    void launch();
    void _choosePose();
    void placeFigure(float duration);
    void removeFigure();
};
