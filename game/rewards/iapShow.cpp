/*
 * Runs an offer panel's pop-ups and keeps two coin labels current. The public show, hide and reset
 * methods are thin wrappers that pass an animator or an object to small helpers. On start the sale
 * button is brought in and one sale offer is picked; after that the balance is polled each frame.
 * Two flags go to the settings store, and isClickGift carries a pending gift from GiftBtn to
 * GetGitgCallBack.
 */
#include "game/rewards/iapShow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/MaybeMissing.h"
#include "game/storage/CoinManager.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"

namespace {

// Either part may be absent: the sale button passes no object, and an unset animator is skipped.
void show(cc::GameObject* popUp, const cc::Ref<cc::Animator>& animator) {
    if (popUp) popUp->setActive(true);
    if (cc::Animator* a = animator.get()) {
        // A hide just before may have left "Off" set; cleared here, it cannot compete with the new
        // "On".
        a->setBool("Off", false);
        a->setTrigger("On");
    }
}

// Only the animator is told to leave; the pop-up's object is not deactivated.
void hide(const cc::Ref<cc::Animator>& animator) {
    if (cc::Animator* a = animator.get()) {
        a->setBool("On", false);
        a->setTrigger("Off");
    }
}

// Drops both requests without making a new one, so neither a show nor a hide is left pending.
void resetParameters(const cc::Ref<cc::Animator>& animator) {
    if (cc::Animator* a = animator.get()) {
        a->setBool("On", false);
        a->setBool("Off", false);
    }
}

// Saves at once; without a store the flag is dropped and the caller is not told.
void saveFlag(const char* key) {
    cc::SettingsStore* store = StoredKeys::store();
    if (!store) return;
    store->setInt(key, 1);
    store->save();
}

}  // namespace

void iapShow::describe(cc::TypeInfo<iapShow>& t) {
    t.field("IAP_Obj", &iapShow::IAP_Obj)
        .field("iapAnimator", &iapShow::iapAnimator)
        .field("SaleOff_Obj", &iapShow::SaleOff_Obj)
        .field("SaleOffAnimator", &iapShow::SaleOffAnimator)
        .field("SaleOffBtnAnimator", &iapShow::SaleOffBtnAnimator)
        .field("TextCoins", &iapShow::TextCoins)
        .field("TextCoins1", &iapShow::TextCoins1)
        .field("SaleObj1", &iapShow::SaleObj1)
        .field("SaleObj2", &iapShow::SaleObj2)
        .field("SaleObj3", &iapShow::SaleObj3)
        .field("SaleObj4", &iapShow::SaleObj4)
        .field("RedPacket", &iapShow::RedPacket)
        .field("Gift", &iapShow::Gift)
        .field("randomSaleObj", &iapShow::randomSaleObj)
        .handler("IAP_Show", &iapShow::IAP_Show)
        .handler("IAP_Hide", &iapShow::IAP_Hide)
        .handler("SaleOff_Show", &iapShow::SaleOff_Show)
        .handler("SaleOff_Hide", &iapShow::SaleOff_Hide)
        .handler("SaleOffBtn_Show", &iapShow::SaleOffBtn_Show)
        .handler("SaleOffBtn_Hide", &iapShow::SaleOffBtn_Hide)
        .handler("RedPacket_Show", &iapShow::RedPacket_Show)
        .handler("RedPacket_Hide", &iapShow::RedPacket_Hide)
        .handler("Gift_Show", &iapShow::Gift_Show)
        .handler("Gift_Hide", &iapShow::Gift_Hide)
        .handler("SetRedPacket", &iapShow::SetRedPacket)
        .handler("GiftBtn", &iapShow::GiftBtn)
        .handler("GetGitgCallBack", &iapShow::GetGitgCallBack)
        .handler("QuitGame", &iapShow::QuitGame)
        .handler("ResetAnimationParameters", &iapShow::ResetAnimationParameters)
        .handler("ResetSaleOffParameters", &iapShow::ResetSaleOffParameters)
        .handler("ResetSaleOffBtnParameters", &iapShow::ResetSaleOffBtnParameters);
}

int iapShow::chooseSaleObj(int mapsOwned) {
    cc::Random& random = engine().random();
    if (mapsOwned <= 4) return 1;
    // The field is returned unchanged, so start() assigns it its own value, which the scene may
    // have set outside 1 to 4.
    if (mapsOwned == 5) return randomSaleObj;
    // The upper bound is exclusive: range(2, 5) gives 2, 3 or 4, and range(1, 5) below adds 1.
    if (mapsOwned <= 12) return random.range(2, 5);
    return random.range(1, 5);
}

void iapShow::start() {
    SaleOffBtn_Show();
    // Stays 0 if the lambda does not run, which leads to offer 1.
    int mapsOwned = 0;
    withManager(DataManager::Instance, [&](const DataManager& data) { mapsOwned = data.Maps(); });
    randomSaleObj = chooseSaleObj(mapsOwned);
    // Any other value leaves the four objects as the scene set them.
    if (randomSaleObj >= 1 && randomSaleObj <= 4) {
        const cc::Ref<cc::GameObject>* offers[] = {&SaleObj1, &SaleObj2, &SaleObj3, &SaleObj4};
        // Offers count from 1 and k from 0: with randomSaleObj at 3, k = 2 turns SaleObj3 on and
        // the other three are turned off.
        for (int k = 0; k < 4; ++k) setActive(*offers[k], k + 1 == randomSaleObj);
    }
    isClickGift = false;
}

void iapShow::update() {
    std::string coins = std::to_string(CoinManager::Balance());
    if (cc::Text* t = TextCoins.get()) t->text = coins;
    if (cc::Text* t = TextCoins1.get()) t->text = coins;
}

void iapShow::IAP_Show() { show(IAP_Obj.get(), iapAnimator); }
void iapShow::IAP_Hide() { hide(iapAnimator); }
void iapShow::SaleOff_Show() { show(SaleOff_Obj.get(), SaleOffAnimator); }
void iapShow::SaleOff_Hide() { hide(SaleOffAnimator); }
void iapShow::SaleOffBtn_Show() { show(nullptr, SaleOffBtnAnimator); }
void iapShow::SaleOffBtn_Hide() { hide(SaleOffBtnAnimator); }
void iapShow::RedPacket_Show() { setActive(RedPacket, true); }
void iapShow::RedPacket_Hide() { setActive(RedPacket, false); }
void iapShow::Gift_Show() { setActive(Gift, true); }
void iapShow::Gift_Hide() { setActive(Gift, false); }
void iapShow::ResetAnimationParameters() { resetParameters(iapAnimator); }
void iapShow::ResetSaleOffParameters() { resetParameters(SaleOffAnimator); }
void iapShow::ResetSaleOffBtnParameters() { resetParameters(SaleOffBtnAnimator); }

void iapShow::SetRedPacket() {
    cc::SettingsStore* store = StoredKeys::store();
    // The stored value is checked first, so a repeated dismissal writes nothing; the hiding below
    // happens even without a store.
    if (store && store->getInt(REDPACKET) != 1) saveFlag(REDPACKET);
    RedPacket_Hide();
}

void iapShow::GiftBtn() {
    // Gifts are confirmed by the host app; without one there is nobody to ask.
    if (!isClickGift && cc::HostBridge::of(engine())) isClickGift = true;
}

// Either answer clears isClickGift, which lets GiftBtn accept a press again; a refusal saves
// nothing.
void iapShow::GetGitgCallBack(bool b) {
    if (b) saveFlag(GIFT);
    isClickGift = false;
}
