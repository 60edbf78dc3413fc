#pragma once
// The round scene's HUD without a round: the coin and countdown labels, the control panel, the eject
// button and the end panel with its six rows, its animator (show and hide clips on real time) and
// its double-coin groups, built in code around a settings store in a scratch folder.
#include <string>
#include <vector>

#include "../storage/StoreFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/ScoreEndGame.h"
#include "game/scoring/ScoreManager.h"

namespace cc::test {

/// Show takes 0.5 s and calls endShow at its end; "Off" hides the panel over 0.25 s.
inline const char* kEndPanelController = R"({
  "parameters": { "show": "trigger", "On": "bool", "Off": "trigger" },
  "states": [ { "name": "Hidden" },
              { "name": "Showing", "clip": "show", "next": "Shown" },
              { "name": "Shown" },
              { "name": "Hiding", "clip": "hide" } ],
  "transitions": [ { "from": "*", "to": "Showing", "trigger": "show" },
                   { "from": "*", "to": "Hiding", "trigger": "Off" } ],
  "clips": {
    "show": { "length": 0.5, "tracks": [ { "target": "", "property": "scale", "keys": [[0, [0.5, 0.5]], [0.5, [1, 1]]] } ],
              "events": [ { "time": 0.5, "handler": "endShow" } ] },
    "hide": { "length": 0.25, "tracks": [ { "target": "", "property": "active", "curve": "step", "keys": [[0, true], [0.25, false]] } ] } } })";

class HudFixture : public StoreFixture {
protected:
    /// Builds the HUD and the end panel; `withHud` false leaves out the GUIManager.
    void buildHud(bool withHud = true) {
        countdown = &text("Countdown");
        coins = &text("Coins");
        panel = &engine.createObject("PanelUIGPL");
        eject = &engine.createObject("BtnEject");
        buildEndPanel();
        if (!withHud) return;
        GameObject& o = engine.createObject("GUIManager");
        o.setActive(false);
        gui = &o.addBehaviour<GUIManager>();
        gui->panelUIGPL = panel;
        gui->txtCountdown = countdown;
        gui->goBtnEject = eject;
        gui->txtCoinmain = coins;
        gui->scoreEndGame = endGame;
        o.setActive(true);
    }

    /// A score keeper writing into the end panel: coins in row 0, damage 1, air 2, bones 3, flips 4,
    /// vehicle 5.
    ScoreManager& addScoreKeeper() {
        GameObject& o = engine.createObject("ScoreManager");
        o.setActive(false);
        auto& m = o.addBehaviour<ScoreManager>();
        m._scoreUI = endGame;
        m.CoinEarned = {0, 0, 0};
        m.DamageScore = {0, 0, 1};
        m.AirTimeScore = {100, 0, 2};
        m.BoneBreakingScore = {50, 0, 3};
        m.FlipScore = {30, 0, 4};
        m.VehicleBreakingScore = {40, 0, 5};
        o.setActive(true);
        return m;
    }

    /// Runs frames of real time `seconds` long in 1/60 s steps.
    void run(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) engine.frame(1.0 / 60);
    }

    std::vector<std::string> rowTexts() const {
        std::vector<std::string> out;
        for (Text* t : rows) out.push_back(t->text);
        return out;
    }

    Text* countdown = nullptr;
    Text* coins = nullptr;
    GameObject* panel = nullptr;
    GameObject* eject = nullptr;
    GUIManager* gui = nullptr;
    ScoreEndGame* endGame = nullptr;
    Animator* animator = nullptr;
    Button* doubleButton = nullptr;
    GameObject* lastEarnGroup = nullptr;
    GameObject* doubleGroup = nullptr;
    Text* lastEarn = nullptr;
    Text* doubled = nullptr;
    std::vector<Text*> rows;

private:
    Text& text(const std::string& name, GameObject* parent = nullptr) {
        return engine.createObject(name, parent).addBehaviour<Text>();
    }

    void buildEndPanel() {
        GameObject& p = engine.createObject("EndPanel");
        p.setActive(false);  // fields are set before its created callbacks run
        for (int i = 0; i < 6; ++i) rows.push_back(&text("Row" + std::to_string(i), &p));
        rows[0]->text = "0";
        doubleButton = &engine.createObject("DoubleCoinBtn", &p).addBehaviour<Button>();
        lastEarnGroup = &engine.createObject("TextLastEarn", &p);
        doubleGroup = &engine.createObject("TexDouble", &p);
        lastEarn = &text("LastEarn", lastEarnGroup);
        doubled = &text("Double", doubleGroup);
        animator = &p.addBehaviour<Animator>();
        animator->unscaledTime = true;
        animator->setController(AnimatorController::parse(kEndPanelController, "test end panel"));
        endGame = &p.addBehaviour<ScoreEndGame>();
        endGame->anim = animator;
        for (Text* r : rows) endGame->TEXTS.push_back(r);
        endGame->DoubleCoinBtn = doubleButton;
        endGame->TextLastEarn = lastEarnGroup;
        endGame->TexDouble = doubleGroup;
        endGame->TextLastEarnTxt = lastEarn;
        endGame->TextDoubleTxt = doubled;
        p.setActive(true);
    }
};

}  // namespace cc::test
