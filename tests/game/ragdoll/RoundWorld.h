#pragma once
// The round on foot without the round scene's file: the HUD, the score keeper, slow motion, the
// camera with its follow camera, a power bar and the launch buttons built in code, then map 0 and
// the launch control from their templates, wired as the round scene wires them. Runs on the
// headless clock, one fixed step of 0.02 s per frame of 1/50 s.
#include <string>

#include "engine/camera/FollowCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/ScoreManager.h"
#include "session/GameSession.h"

namespace cc::test {

class RoundWorld {
public:
    static constexpr double kFrame = 1.0 / 50;

    explicit RoundWorld(bool withHud = true) {
        engine.setHeadless(false);  // no round lines on stdout

        countdown = &engine.createObject("Countdown").addBehaviour<Text>();
        panel = &engine.createObject("PanelUIGPL");
        if (withHud) {
            GameObject& hud = engine.createObject("GUIManager");
            hud.setActive(false);
            gui = &hud.addBehaviour<GUIManager>();
            gui->txtCountdown = countdown;
            gui->panelUIGPL = panel;
            hud.setActive(true);
            GameObject& scoreObject = engine.createObject("ScoreManager");
            scoreObject.setActive(false);
            score = &scoreObject.addBehaviour<ScoreManager>();
            SCORE* rows[] = {&score->CoinEarned, &score->DamageScore, &score->AirTimeScore,
                             &score->FlipScore, &score->BoneBreakingScore, &score->VehicleBreakingScore};
            for (int i = 0; i < 6; ++i) rows[i]->index = i;
            score->AirTimeScore.value = 100;
            score->FlipScore.value = 500;
            score->BoneBreakingScore.value = 300;
            scoreObject.setActive(true);
            slow = &engine.createObject("SlowMotion").addBehaviour<SlowMotionManager>();
            slow->timeSacleOnHit = 0.3f;
            slow->realtimeCDOnHit = 0.6f;
        }

        GameObject& cameraObject = engine.createObject("Camera");
        cameraObject.addBehaviour<Camera>().viewSize = 8;
        follow = &cameraObject.addBehaviour<FollowCamera>();

        bar = &engine.createObject("PowerBar").addBehaviour<Image>();
        bar->fillMethod = Image::FillMethod::Horizontal;
        play = &engine.createObject("BtnPlay");
        reset = &engine.createObject("BtnReset");
        view = &engine.createObject("BtnView");

        map = &engine.instantiate("maps/Map0");
        GameObject& controlObject = engine.instantiate("round/LaunchControl");
        control = controlObject.getBehaviour<PlayerControlManager>();
        control->progressBar = bar;
        control->btnPlay = play;
        control->btnReset = reset;
        control->btnView = view;
        control->procamera = follow;
        if (gui) gui->ControlManager = control;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(double s) { frames(int(s / kFrame + 0.5)); }
    PlayerMovement* figure() const { return control->playerMovement.get(); }

    /// Chooses the pose, then launches as the play button does, with the bar showing `ratio`.
    void launch(float ratio, int pose = 0) {
        frames(1);  // the launch control places its first figure
        for (int i = 0; i < pose; ++i) control->NextPose();
        frames(1);
        control->OnStartPress();
        bar->setFillAmount(ratio);
        control->pressing = false;
        control->OnFinishPress();
    }
    /// Presses play, holds it for `n` frames and releases; returns the launched figure's ratio.
    float holdAndRelease(int n) {
        control->OnStartPress();
        frames(n);
        control->OnFinishPress();
        return figure() ? figure()->ratio : -1.0f;
    }

    GameSession session;
    Engine& engine = session.engine();
    Text* countdown = nullptr;
    GameObject* panel = nullptr;
    GUIManager* gui = nullptr;
    ScoreManager* score = nullptr;
    SlowMotionManager* slow = nullptr;
    FollowCamera* follow = nullptr;
    Image* bar = nullptr;
    GameObject* play = nullptr;
    GameObject* reset = nullptr;
    GameObject* view = nullptr;
    GameObject* map = nullptr;
    PlayerControlManager* control = nullptr;
};

}  // namespace cc::test
