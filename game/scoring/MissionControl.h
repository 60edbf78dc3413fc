#pragma once
// The open mission of a map scene: break a number of bones, do a number of flips, or stay a
// number of seconds in the air. A mission is drawn when the scene is created; its progress adds up
// over the scene's scored rounds; reaching the target pays the mission's coins, counts one
// completed mission and draws the next one at once, while the banner keeps showing the completed
// one (in the completed colour) until the next attempt starts. Missions are not stored: a new
// scene draws a new mission.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scoring/MISSION.h"
#include "game/scoring/MissionManager.h"

class MissionControl : public cc::Behaviour {
public:
    /// The scene's mission; set when its object is created.
    static inline cc::InstanceSlot<MissionControl> Instance;

    // Configuration (scene data).
    MISSION missionBreakBone;  // kept for the scene data; the draw does not read it
    cc::Ref<MissionManager> missionMan;

    // State.
    /// 1 broken bones, 2 flips, 3 seconds in the air.
    int indexMission = 0;
    MISSION tempMission;
    std::string infoMission;
    int coinComplete = 0;
    int valueComplete = 0;
    /// Progress of the open mission, summed over rounds, unrounded.
    float curValue = 0;
    /// "(progress/target)", progress rounded half to even.
    std::string status;
    /// The last round completed a mission whose banner has not been refreshed yet.
    bool completed = false;

    /// One scored round's amounts; only the open kind's counts. Then checks completion.
    void SetCurValue(float boneBreak, float flipTime, float timeAir);
    /// Asks for the round-end patch and interstitial, then pays and redraws if the target is met.
    void checkMissionComplete();
    /// Draws a new mission from the kind's ranges; progress starts at 0. The banner is not touched.
    void RefeshMission();
    /// Writes the open mission's reward, description and progress onto the banner.
    void setInfoMission();
    /// Shows the banner, and hides it 3 seconds of real time later.
    void showMission();
    void hideMission();
    void ShowMissioEndgame();
    /// At the next attempt after a completion: the banner shows the new mission, in white.
    void resetsaukhiHoanthanh();

    static void describe(cc::TypeInfo<MissionControl>& t) {
        t.field("missionBreakBone", &MissionControl::missionBreakBone)
            .field("missionMan", &MissionControl::missionMan)
            .handler("showMission", &MissionControl::showMission)
            .handler("hideMission", &MissionControl::hideMission)
            .handler("ShowMissioEndgame", &MissionControl::ShowMissioEndgame)
            .handler("resetsaukhiHoanthanh", &MissionControl::resetsaukhiHoanthanh);
    }

protected:
    void created() override;

private:
    cc::Routine hideAfter(float realSeconds);
    static std::string progressText(int progress, int target);
};
