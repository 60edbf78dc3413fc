/*
 * Keeps a per-day rounds counter in the settings store and runs the panel that shows it. The
 * counter methods are static, so rounds can be counted without a panel object. On start the stored
 * day is compared with today; a difference clears the counter and the rows' claimed flags before
 * today is stored. After that the two close buttons only hide the panel or its pop-up.
 */
#include "game/rewards/Daily.h"

#include "engine/scene/Log.h"
#include "engine/services/clock/Clock.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/MaybeMissing.h"
#include "game/rewards/DailyItem.h"
#include "game/storage/StoredKeys.h"

void Daily::describe(cc::TypeInfo<Daily>& t) {
    t.field("dailyItems", &Daily::dailyItems)
        .field("dailyPanel", &Daily::dailyPanel)
        .field("rewardPanel", &Daily::rewardPanel)
        .field("close", &Daily::close)
        .field("closeReward", &Daily::closeReward)
        .field("closeRewardTxt", &Daily::closeRewardTxt)
        .field("rewardTxt", &Daily::rewardTxt)
        .field("max5Claim", &Daily::max5Claim)
        .handler("dailyPanelActive", &Daily::dailyPanelActive);
}

// A stored 3 with a value of 1 becomes 4. Without a store the read gives 0 and the write is
// skipped, so nothing is counted.
void Daily::addTimes(int value) { setCurLevels(curLevels() + value); }

int Daily::curLevels() {
    cc::SettingsStore* store = StoredKeys::store();
    return store ? store->getInt(curLevelsKey) : 0;
}

void Daily::setCurLevels(int value) {
    if (cc::SettingsStore* store = StoredKeys::store()) store->setInt(curLevelsKey, value);
}

bool Daily::newDay() const {
    cc::SettingsStore* store = StoredKeys::store();
    if (!store) return true;
    if (!store->hasKey(curDayKey)) store->setString(curDayKey, "0");
    return store->getString(curDayKey) != cc::Clock::of(engine()).todayText();
}

void Daily::setNewDay(bool value) {
    if (value) return;
    if (cc::SettingsStore* store = StoredKeys::store()) store->setString(curDayKey, cc::Clock::of(engine()).todayText());
}

void Daily::start() {
    if (newDay()) {
        setCurLevels(0);
        // UpdateStatus reads both the counter and the row's own flag, so both are cleared before
        // the row is redrawn.
        for (const cc::Ref<DailyItem>& row : dailyItems) {
            if (DailyItem* item = row.get()) {
                item->setClaimed(false);
                item->UpdateStatus();
            }
        }
        // Storing the day ends the roll-over: a later start on the same date finds newDay() false
        // and keeps the counter.
        setNewDay(false);
    }
    if (cc::GameObject* pop = rewardPanel.get()) pop->setActive(false);
    if (cc::GameObject* list = dailyPanel.get()) list->setActive(true);
    cc::Ref<Daily> self = this;
    if (cc::Button* b = close.get())
        b->clickListeners.addListener([self] {
            if (Daily* d = self.get()) d->dailyPanelActive(false);
        });
    if (cc::Button* b = closeReward.get())
        b->clickListeners.addListener([self] {
            if (Daily* d = self.get())
                if (cc::GameObject* pop = d->rewardPanel.get()) pop->setActive(false);
        });
}

void Daily::dailyPanelActive(bool open) {
    if (!open) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    if (!withManager(AdsMgr::ins, [](AdsMgr& ads) { ads.RequestNativeInterstitialAd2(); }))
        cc::logWarning("Daily: no AdsMgr to show the interstitial");
}
