#pragma once
// The daily tasks panel: rows that each pay coins once enough rounds have been started today, and
// a pop-up announcing a claim that offers four times the reward again for a rewarded video.
//
// The rounds counter ("curLevels") and the rows' claimed flags roll over to a new day only when the
// panel object first starts and finds that the stored day ("curDayKey") is not today's UTC date;
// until then they keep counting, across midnight too. A stored day that is not a date at all
// simply counts as another day.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {
class Button;
class Text;
}
class DailyItem;

class Daily : public cc::Behaviour {
public:
    static constexpr const char* curDayKey = "curDayKey";
    static constexpr const char* curLevelsKey = "curLevels";

    // ---- configuration ----
    std::vector<cc::Ref<DailyItem>> dailyItems;  // the task rows, in display order
    cc::Ref<cc::GameObject> dailyPanel;          // the list view
    cc::Ref<cc::GameObject> rewardPanel;         // the pop-up announcing a claim
    cc::Ref<cc::Button> close;                   // closes the whole panel
    cc::Ref<cc::Button> closeReward;             // closes the pop-up
    cc::Ref<cc::Text> closeRewardTxt;            // the pop-up's countdown; its parent goes when closeReward shows
    cc::Ref<cc::Text> rewardTxt;                 // the pop-up's message
    cc::Ref<cc::Button> max5Claim;               // the pop-up's five-times button

    /// Counts `value` more rounds started today (choosing a map, retrying, resetting in the round).
    static void addTimes(int value);

    /// Opens (with interstitial 2) or closes the panel's own object.
    void dailyPanelActive(bool open);

    /// Whether the stored day differs from today; a missing "curDayKey" is created as "0" first.
    bool newDay() const;
    /// false stores today as the day of the last roll-over; true changes nothing.
    void setNewDay(bool value);
    static int curLevels();
    static void setCurLevels(int value);

    static void describe(cc::TypeInfo<Daily>& t);

protected:
    void start() override;
};
