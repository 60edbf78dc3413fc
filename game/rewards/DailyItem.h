#pragma once
// One row of the daily tasks panel: "start `claimedLevels` rounds today" for `rewardNumber` coins.
// Not yet reached ("未达成") until the rounds counter gets there, then claimable ("可领取"), then
// claimed ("已领取") until the panel rolls over to a new day. A claim opens the panel's pop-up,
// whose five-times button is bound to this row until the next claim rebinds it.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {
class Button;
class Image;
class Text;
}
class Daily;

class DailyItem : public cc::Behaviour {
public:
    /// The claimed flag of a row is stored under this prefix followed by `curIndex` in decimal.
    static constexpr const char* curClaimKey = "curClaimKey";

    // ---- configuration ----
    cc::Ref<Daily> dailyManager;
    int curIndex = 0;       // distinct per row: its stored key
    int claimedLevels = 0;  // rounds to start today before the claim
    int rewardNumber = 0;   // coins of a claim
    std::string Details;    // the task's description
    cc::Ref<cc::Text> detail;
    cc::Ref<cc::Text> claimTxt;
    cc::Ref<cc::Button> claimBtn;
    cc::Ref<cc::Image> sliderImage;
    cc::Ref<cc::Text> sliderTxt;

    bool isClaimed() const;
    void setClaimed(bool claimed);

    /// Shows the row's state from the stored counter and flag.
    void UpdateStatus();
    /// Claims the reward: flag stored, coins paid, pop-up shown with its five-times offer.
    void OnClaimClicked();
    /// The five-times video was watched: four times the reward again, and the pop-up closes.
    void On5maxClaimCallBack();
    void addCoins(int value);
    /// Shows the pop-up's close button in place of its countdown.
    void delayToshowClose();

    static void describe(cc::TypeInfo<DailyItem>& t);

protected:
    void start() override;
    void onEnable() override { UpdateStatus(); }
};
