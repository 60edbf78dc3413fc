/*
 * Runs one shop slot: SetInfo copies a vehicle record in, and _Start draws it and binds the
 * buttons. Coins unlock at once through ClickUnlock, while a video goes through
 * ClickUnlocksCallBackForAd, which unlocks only when the page's count is full. Both ways store the
 * flag, hide the price button, count the vehicle and celebrate. The lock is read from the store on
 * each check, so the slot has no copy to keep in step.
 */
#include "game/menus/ItemVehicleScript.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/audio/SoundMusicManager.h"
#include "game/bridge/AdsMgr.h"
#include "game/bridge/TIP.h"
#include "game/core/MaybeMissing.h"
#include "game/core/NullAtColumn.h"
#include "game/core/PlayerControlManager.h"
#include "game/menus/Celebration.h"
#include "game/menus/PageItem.h"
#include "game/scoring/GUIManager.h"
#include "game/storage/CoinManager.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"
#include "game/vehicles/VehiclesManager.h"

namespace {

// Coin and video unlocks both count through here; the no-vehicle slot, unlocked in _Start, does
// not.
void countUnlock() {
    if (!withManager(DataManager::Instance, [](DataManager& data) { data.AddVehicle(1); }))
        present(nullptr, "no DataManager to count the unlocked vehicle");
}

}  // namespace

// Only a stored 1 means unlocked; without a store the slot reads as locked.
bool ItemVehicleScript::unlocked() const {
    cc::SettingsStore* store = StoredKeys::store();
    return store && store->getInt(unlockedKey()) == 1;
}

void ItemVehicleScript::unlocked(bool value) {
    if (cc::SettingsStore* store = StoredKeys::store()) store->setInt(unlockedKey(), value ? 1 : 0);
}

// The fields are filled before _Start, which reads the name, price and picture from them.
void ItemVehicleScript::SetInfo(const ITEM_VEHICLE& TEMP) {
    spAvatar = TEMP.sprite;
    keyName = TEMP.name;
    price = TEMP.price;
    VedioPrice = TEMP.vedioPrice;
    _Start();
}

void ItemVehicleScript::_Start() {
    if (!keyName.empty()) {
        if (cc::Text* t = txtName.get()) t->text = keyName;
        notVehicle = false;
    } else {
        if (cc::Text* t = txtName.get()) t->text = "无";
        // Set before the check below, so that the no-vehicle slot gets no price button and
        // CheckStatus gives 0 for it.
        unlocked(true);
        notVehicle = true;
    }
    if (cc::Image* avatar = imgAvatar.get()) {
        avatar->sprite = spAvatar;
        avatar->setEnabled(bool(spAvatar));
    }
    if (unlocked()) {
        hideUnlockButton();
    } else if (cc::Button* b = btnUnlock.get()) {
        if (cc::Text* t = txtPrice.get()) t->text = std::to_string(price);
        b->gameObject().setActive(true);
        // The listener holds a Ref and tests it, so a click after the slot is gone does nothing.
        b->clickListeners.addListener(
            [self = cc::Ref<ItemVehicleScript>(this)] {
                if (self) self->ClickUnlock();
            },
            "ItemVehicleScript.ClickUnlock");
    }
    if (cc::Button* b = btnSelect.get())
        b->clickListeners.addListener(
            [self = cc::Ref<ItemVehicleScript>(this)] {
                if (self) self->SelectVehicle();
            },
            "ItemVehicleScript.SelectVehicle");
}

void ItemVehicleScript::ClickUnlock() {
    if (!CoinManager::CheckBuy(price)) {
        cc::logDebug("Not Enough Coins");
        TIP* tip = engine().findFirst<TIP>();
        if (present(tip, "no TIP in the scene to say \"金币不足\"")) tip->ShowMessage("金币不足");
        return;
    }
    // The flag is written before Spend so that Spend's save includes it; the other order could
    // save the payment without the vehicle.
    unlocked(true);
    CoinManager::Spend(price);  // saves the unlock with the balance
    hideUnlockButton();
    countUnlock();
    cheerUnlock();
}

// The video path only places a request; the count moves when the ad's callback runs.
void ItemVehicleScript::ClickUnlockFor(bool free) {
    if (!free) {
        ClickUnlock();
        return;
    }
    // The slot may be gone (another scene) when the video completes; then nothing is counted.
    const bool asked = withManager(AdsMgr::ins, [this](AdsMgr& ads) {
        ads.RequestRewardVideoAd([self = cc::Ref<ItemVehicleScript>(this)] {
            if (self) self->ClickUnlocksCallBackForAd();
        });
    });
    if (!asked) cc::logError("ItemVehicleScript.ClickUnlockFor: no AdsMgr to ask for a video for \"" + keyName + "\"");
}

void ItemVehicleScript::ClickUnlocksCallBack() {
    unlocked(true);
    hideUnlockButton();
    countUnlock();
    cheerUnlock();
}

void ItemVehicleScript::ClickUnlocksCallBackForAd() {
    PageItem* page = gameObject().getBehaviourInParent<PageItem>();
    if (!page) {
        cc::logError("shop slot \"" + gameObject().path() + "\" is on no page; the video is not counted");
        return;
    }
    // With a video price of 3 and a count of 2, this video makes 3: the count returns to 0, the
    // label reads "0 / 3" and this slot unlocks. From a count of 1 it only moves the label on to
    // "2 / 3".
    page->VedioTimes(page->VedioTimes() + 1);
    if (!page->isVedioTimesFull()) {
        page->UpdateStatus();
        return;
    }
    page->VedioTimes(0);
    page->UpdateStatus();
    ClickUnlocksCallBack();
}

void ItemVehicleScript::SelectVehicle() {
    if (notVehicle) {
        cc::logDebug("click_Reset");
        const bool reset = withManager(PlayerControlManager::Instance, [](PlayerControlManager& control) {
            control.isVehicles = false;
            control.click_Reset();
        });
        if (!reset) cc::logError("ItemVehicleScript.SelectVehicle: no launch control to reset on foot");
    } else {
        cc::logDebug("ChangeVehicle");
        if (!withManager(VehiclesManager::Instance, [this](VehiclesManager& roster) { roster.ChangeVehicle(keyName); }))
            cc::logError("ItemVehicleScript.SelectVehicle: no vehicle roster for \"" + keyName + "\"");
    }
    // Runs after either branch, so the shop closes even when the launch control or the roster was
    // missing.
    withManager(GUIManager::Instance, [&](GUIManager& hud) { hud.HideSelectVehicle(); });
}

int ItemVehicleScript::CheckStatus() const {
    if (unlocked()) return 0;
    return CoinManager::CheckBuy(price) ? 1 : 0;
}

void ItemVehicleScript::cheerUnlock() {
    playCelebration(celebrate);
    SoundMusicManager::playInScene(engine(), &SoundMusicManager::SuccessSoundCall);
}

void ItemVehicleScript::hideUnlockButton() {
    if (cc::Button* b = btnUnlock.get()) b->gameObject().setActive(false);
}
