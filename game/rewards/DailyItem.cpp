/*
 * Shows one task row, pays its coins on a claim and offers more for a video. The row holds no
 * progress in memory: UpdateStatus rebuilds the view from Daily's counter and the stored flag, so
 * a change to either shows only after it is called. A claim then uses the panel's shared pop-up,
 * whose extra-reward button is rebound to this row and pays through On5maxClaimCallBack when the
 * video request calls back.
 */
#include "game/rewards/DailyItem.h"

#include "engine/scene/Log.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/CoinPayment.h"
#include "game/core/MaybeMissing.h"
#include "game/rewards/Daily.h"
#include "game/storage/StoredKeys.h"

void DailyItem::describe(cc::TypeInfo<DailyItem>& t) {
    t.field("dailyManager", &DailyItem::dailyManager)
        .field("curIndex", &DailyItem::curIndex)
        .field("claimedLevels", &DailyItem::claimedLevels)
        .field("rewardNumber", &DailyItem::rewardNumber)
        .field("Details", &DailyItem::Details)
        .field("detail", &DailyItem::detail)
        .field("claimTxt", &DailyItem::claimTxt)
        .field("claimBtn", &DailyItem::claimBtn)
        .field("sliderImage", &DailyItem::sliderImage)
        .field("sliderTxt", &DailyItem::sliderTxt)
        .handler("OnClaimClicked", &DailyItem::OnClaimClicked)
        .handler("On5maxClaimCallBack", &DailyItem::On5maxClaimCallBack)
        .handler("delayToshowClose", &DailyItem::delayToshowClose);
}

// With curIndex 2 the key is "curClaimKey2". A stored value other than 1, or no store at all,
// counts as unclaimed.
bool DailyItem::isClaimed() const {
    cc::SettingsStore* store = StoredKeys::store();
    return store && store->getInt(curClaimKey + std::to_string(curIndex)) == 1;
}

void DailyItem::setClaimed(bool claimed) {
    if (cc::SettingsStore* store = StoredKeys::store()) store->setInt(curClaimKey + std::to_string(curIndex), claimed ? 1 : 0);
}

void DailyItem::start() {
    setText(detail, Details);
    cc::Ref<DailyItem> self = this;
    if (cc::Button* b = claimBtn.get())
        b->clickListeners.addListener(
            [self] {
                if (DailyItem* row = self.get()) row->OnClaimClicked();
            },
            "DailyItem.OnClaimClicked");
}

void DailyItem::UpdateStatus() {
    const std::string full = std::to_string(claimedLevels) + " / " + std::to_string(claimedLevels);
    int levels = Daily::curLevels();
    bool claimable = false;
    float fill = 1;
    std::string progress = full;
    std::string status;
    // The flag is tested before the counter, because a claimed row normally still has enough
    // rounds and would otherwise turn claimable again.
    if (isClaimed()) {
        status = "已领取";
    } else if (levels < claimedLevels) {
        status = "未达成";
        // 2 rounds of 5 fill the bar to 0.4 and read "2 / 5"; 7 of 5 skip this branch and show a
        // full "5 / 5". With a counter of 0 or more, claimedLevels is at least 1 here, so the
        // divisor is not zero.
        fill = float(levels) / float(claimedLevels);
        progress = std::to_string(levels) + " / " + std::to_string(claimedLevels);
    } else {
        status = "可领取";
        claimable = true;
    }
    setText(claimTxt, status);
    setText(sliderTxt, progress);
    if (cc::Button* b = claimBtn.get()) b->interactable = claimable;
    if (cc::Image* bar = sliderImage.get()) bar->setFillAmount(fill);
}

// The flag is stored before the redraw so that UpdateStatus switches the claim button off. The
// coins are paid before the panel is looked up, so a missing panel costs only the announcement.
void DailyItem::OnClaimClicked() {
    setClaimed(true);
    addCoins(rewardNumber);
    UpdateStatus();
    delayToshowClose();
    Daily* panel = dailyManager.get();
    if (!panel) {
        cc::logError("DailyItem " + std::to_string(curIndex) + ": no Daily panel to announce the claim");
        return;
    }
    setActive(panel->rewardPanel, true);
    if (cc::Button* five = panel->max5Claim.get()) {
        // The rows of a panel share this button. Without the removal, a listener left by another
        // row's claim would also ask for a video and pay that row again.
        five->clickListeners.removeAllListeners();
        cc::Ref<DailyItem> self = this;
        five->clickListeners.addListener(
            [self] {
                const bool asked = withManager(AdsMgr::ins, [self](AdsMgr& ads) {
                    ads.RequestRewardVideoAd([self] {
                        if (DailyItem* row = self.get()) row->On5maxClaimCallBack();
                    });
                });
                if (!asked) cc::logError("DailyItem: no AdsMgr to ask for the five-times video");
            },
            "DailyItem.On5maxClaimCallBack");
    }
    setText(panel->rewardTxt, "恭喜获得 " + std::to_string(rewardNumber) + " 金币");
}

void DailyItem::On5maxClaimCallBack() {
    // For a rewardNumber of 100 this adds 400 to the 100 already paid, 500 in all.
    addCoins(rewardNumber * 4);
    if (Daily* panel = dailyManager.get()) setActive(panel->rewardPanel, false);
}

void DailyItem::addCoins(int value) { payCoins(engine(), value, {}); }

void DailyItem::delayToshowClose() {
    Daily* panel = dailyManager.get();
    if (!panel) return;
    if (cc::Button* b = panel->closeReward.get()) b->gameObject().setActive(true);
    if (cc::Text* countdown = panel->closeRewardTxt.get())
        if (cc::GameObject* parent = countdown->gameObject().parent()) parent->setActive(false);
}
