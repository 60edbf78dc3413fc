#pragma once
// The mission banner of a map scene: the reward, the description and the progress of the open
// mission. It is shown at the start of each attempt and hidden again 3 seconds later, and shown in
// its end-of-round state when a round ends; it animates while the game is halted, so its animator
// runs on real time. Its hide animation ends by calling eventAimHide.
//
// Showing it makes the end panel's double-coin button usable; hiding it re-arms the double-coin
// offer for the next round and brings the ad banner back.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

class MissionManager : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::Animator> animator;  // triggers "show", "hide", "showend"
    cc::Ref<cc::Text> txtCoinCompleted;
    cc::Ref<cc::Text> txtInfoMission;
    cc::Ref<cc::Text> txtStatic;
    /// Colour of the description and progress once the mission is completed.
    cc::Color colorCompleted = cc::Color::rgba8(255, 210, 0);

    void setInfoMission(const std::string& cointake, const std::string& info, const std::string& txtstatic);
    void ShowMission();
    void HideMission();
    void showMissionOnEndGame();
    void TickNormal();
    void TickCompleted();
    /// The end of the hide animation.
    void eventAimHide();
    /// Animation events.
    void _disableAnim();
    void disableAnim();

    static void describe(cc::TypeInfo<MissionManager>& t) {
        t.field("animator", &MissionManager::animator)
            .field("txtCoinCompleted", &MissionManager::txtCoinCompleted)
            .field("txtInfoMission", &MissionManager::txtInfoMission)
            .field("txtStatic", &MissionManager::txtStatic)
            .field("colorCompleted", &MissionManager::colorCompleted)
            .handler("ShowMission", &MissionManager::ShowMission)
            .handler("HideMission", &MissionManager::HideMission)
            .handler("showMissionOnEndGame", &MissionManager::showMissionOnEndGame)
            .handler("TickNormal", &MissionManager::TickNormal)
            .handler("TickCompleted", &MissionManager::TickCompleted)
            .handler("eventAimHide", &MissionManager::eventAimHide)
            .handler("_disableAnim", &MissionManager::_disableAnim)
            .handler("disableAnim", &MissionManager::disableAnim);
    }

protected:
    void created() override;

private:
    void play(const char* trigger);
    void paint(const cc::Color& c);
};
