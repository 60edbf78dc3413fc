/*
 * Runs a prize wheel with a stored number of spins. Creation refills the spins on a new day and
 * wires the buttons; the free button calls Rotate directly, the video button passes it to
 * requestVideo as the completion. Rotate draws the sector first and hands it to the tween's end
 * callback, and finishSpin then counts the spin, pays and shows the pop-up. _isPause keeps a
 * second spin from starting before finishSpin has run, and curRotNumb remembers the sector for the
 * later video bonus.
 */
#include "game/rewards/Dial.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/clock/Clock.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/CoinPayment.h"
#include "game/core/MaybeMissing.h"
#include "game/storage/StoredKeys.h"

void Dial::describe(cc::TypeInfo<Dial>& t) {
    t.field("freeDayTime", &Dial::freeDayTime)
        .field("dialPanel", &Dial::dialPanel)
        .field("_dial", &Dial::_dial)
        .field("freeButton", &Dial::freeButton)
        .field("vedioButton", &Dial::vedioButton)
        .field("timeOut", &Dial::timeOut)
        .field("close", &Dial::close)
        .field("rewardPanel", &Dial::rewardPanel)
        .field("rewardTxt", &Dial::rewardTxt)
        .field("max5button", &Dial::max5button)
        .field("closeReward", &Dial::closeReward)
        .field("closeCutdown", &Dial::closeCutdown)
        .handler("DialActive", &Dial::DialActive)
        .handler("Rotate", &Dial::Rotate)
        .handler("reward5MaxCallBack", &Dial::reward5MaxCallBack)
        .handler("UpdateStatus", &Dial::UpdateStatus)
        .handler("delayToshowClose", &Dial::delayToshowClose);
}

int Dial::dayTime() const {
    cc::SettingsStore* store = StoredKeys::store();
    return store ? store->getInt(dayTimeKey) : 0;
}

// The buttons are refreshed after the write because UpdateStatus reads the count back from the
// store.
void Dial::setDayTime(int spins) {
    if (cc::SettingsStore* store = StoredKeys::store()) store->setInt(dayTimeKey, spins);
    UpdateStatus();
}

bool Dial::newDay() const {
    cc::SettingsStore* store = StoredKeys::store();
    // Without a store each day looks new, yet the refill cannot be written either: dayTime() stays
    // 0 and Rotate refuses to spin.
    if (!store) return true;
    if (!store->hasKey(newDayKey)) store->setString(newDayKey, "0");
    return store->getString(newDayKey) != cc::Clock::of(engine()).todayText();
}

void Dial::setNewDay(bool value) {
    if (!value)
        if (cc::SettingsStore* store = StoredKeys::store())
            store->setString(newDayKey, cc::Clock::of(engine()).todayText());
    UpdateStatus();
}

void Dial::created() {
    setActive(rewardPanel.get(), false);
    setActive(dialPanel.get(), true);
    if (newDay()) {
        setDayTime(freeDayTime);
        setNewDay(false);
    }
    cc::Ref<Dial> self = this;
    listen(
        freeButton,
        [self] {
            if (Dial* d = self.get()) d->Rotate();
        },
        "Dial.Rotate");
    listen(
        vedioButton,
        [self] {
            if (Dial* d = self.get()) d->requestVideo(&Dial::Rotate);
        },
        "Dial.Rotate");
    listen(close, [self] {
        if (Dial* d = self.get()) d->DialActive(false);
    });
    listen(
        max5button,
        [self] {
            if (Dial* d = self.get()) d->requestVideo(&Dial::reward5MaxCallBack);
        },
        "Dial.reward5MaxCallBack");
    listen(closeReward, [self] {
        if (Dial* d = self.get()) {
            setActive(d->rewardPanel.get(), false);
            setActive(d->dialPanel.get(), true);
        }
    });
}

// Both video offers share this request and differ only in the member function run at the end. That
// function is called from the ad callback, not here, and the Ref is tested first because the Dial
// may be gone by then. A false result means only that the request could not be made.
void Dial::requestVideo(void (Dial::*completion)()) {
    const bool asked = withManager(AdsMgr::ins, [self = cc::Ref<Dial>(this), completion](AdsMgr& ads) {
        ads.RequestRewardVideoAd([self, completion] {
            if (Dial* d = self.get()) (d->*completion)();
        });
    });
    if (!asked) cc::logError("Dial: no AdsMgr to ask for a video");
}

// Exactly one of the three conditions holds for any count, so one control replaces another without
// a gap or an overlap.
void Dial::UpdateStatus() {
    int spins = dayTime();
    setActive(freeButton, spins == 4);
    setActive(vedioButton, spins != 4 && spins > 0);
    setActive(timeOut, spins != 4 && spins <= 0);
}

void Dial::DialActive(bool open) {
    if (open) {
        if (!withManager(AdsMgr::ins, [](AdsMgr& ads) { ads.RequestNativeInterstitialAd2(); }))
            cc::logWarning("Dial: no AdsMgr to show the interstitial");
    }
    setActive(gameObject().child(0), open);
    setActive(dialPanel.get(), true);
    setActive(rewardPanel.get(), false);
}

// The table holds running totals in ascending order, so the first bound that is not exceeded names
// the sector. A draw of 5 gives sector 1, 6 gives sector 2, and 16 passes 5 and 15 and stops at
// 25, sector 3. Anything above 100 falls through to sector 6.
int Dial::sectorOfDraw(int draw) {
    static constexpr int kLastDrawOfSector[6] = {5, 15, 25, 45, 70, 100};
    for (int k = 0; k < 6; ++k)
        if (draw <= kLastDrawOfSector[k]) return k + 1;
    return 6;
}

int Dial::GetGift() { return sectorOfDraw(engine().random().range(1, 101)); }

// The sector counts from 1 and the vector from 0, so sector 1 reads 888. The index is not checked
// here; callers must pass 1 to 6.
std::string Dial::rewardMessage(int sector) const {
    return "恭喜获得 <color=#FF3C3CFF>" + std::to_string(rewardNumbs[size_t(sector - 1)]) + "</color> 金币";
}

void Dial::Rotate() {
    if (dayTime() <= 0) {
        cc::logInfo("今日次数已用完");
        return;
    }
    if (!_isPause) return;
    setActive(close, false);
    _isPause = false;
    int sector = GetGift();
    cc::GameObject* wheel = _dial.get();
    // Calling finishSpin directly also sets _isPause back and shows the close button again, which
    // a plain return would leave undone.
    if (!wheel) {
        cc::logError("Dial: no wheel to turn; the prize is paid at once");
        finishSpin(sector);
        return;
    }
    cc::TweenSystem& tweens = cc::TweenSystem::of(engine());
    if (wheel->transform().localRotation() != 0)
        tweens.useRealTime(tweens.rotateTo(*wheel, 0, 0.1f, cc::RotateMode::Shortest));
    cc::Ref<Dial> self = this;
    // Sector 2 gives -(10 * 360 + 2 * 60) = -3720 degrees: ten whole turns, which leave no trace
    // in the final position, and then -120.
    float end = -float(_cyclesNum * 360 + sector * 60);
    cc::TweenHandle spin = tweens.rotateTo(*wheel, end, _duration, cc::RotateMode::FullTurns, cc::Ease::OutQuad, [self, sector] {
        if (Dial* d = self.get()) d->finishSpin(sector);
    });
    tweens.useRealTime(spin);
}

// Ends each spin that Rotate began: it lifts the _isPause lock and brings back the close button
// hidden there. The sector is kept in curRotNumb because the bonus video may be asked for long
// after this call.
void Dial::finishSpin(int sector) {
    _isPause = true;
    cc::logInfo(std::to_string(sector));
    setActive(rewardPanel.get(), true);
    setActive(dialPanel.get(), false);
    UpdateStatus();
    curRotNumb = sector;
    delayToshowClose();
    setDayTime(dayTime() - 1);  // the spin is counted first, so the save of the prize keeps the count too
    addCoins(rewardNumbs[size_t(sector - 1)]);
    if (cc::Text* t = rewardTxt.get()) t->text = rewardMessage(sector);
    setActive(close, true);
}

void Dial::reward5MaxCallBack() {
    // curRotNumb is 0 until a spin has finished, and the lookup below would then use index -1.
    if (curRotNumb < 1 || curRotNumb > 6) {
        cc::logWarning("reward5MaxCallBack: no prize paid yet to multiply");
        return;
    }
    // Sector 3 paid 400, so the bonus is 1600 and the two together make 2000.
    int value = rewardNumbs[size_t(curRotNumb - 1)] * 4;
    cc::logInfo("reward5MaxCallBack  " + std::to_string(value));
    addCoins(value);
    setActive(rewardPanel.get(), false);
}

void Dial::addCoins(int value) { payCoins(engine(), value, {}); }

void Dial::delayToshowClose() {
    setActive(closeReward, true);
    if (cc::Text* countdown = closeCutdown.get())
        setActive(countdown->gameObject().parent(), false);
}
