#pragma once
// Content: a slot object of the shop, below its page (PageItem). `imgAvatar` shows the picture,
// `txtName` the name, `txtPrice` the coin price on `btnUnlock`; `btnSelect` picks the slot;
// `celebrate` is the slot's celebration (Celebration.h).
// The buttons get their listeners from _Start; the content binds nothing to them.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/ITEM_VEHICLE.h"

/// One slot of the vehicle shop: a vehicle (or, with an empty name, riding on foot) that is
/// bought with coins or by rewarded videos counted on its page, and picked for the next launch.
/// Whether it is unlocked lives only in the store, under its name + "unlocked".
class ItemVehicleScript : public cc::Behaviour {
public:
    // ---- filled from the shop's record by SetInfo ----
    cc::SpriteRef spAvatar;
    std::string keyName;
    int price = 0;
    int VedioPrice = 0;

    // ---- configuration ----
    cc::Ref<cc::Image> imgAvatar;
    cc::Ref<cc::Text> txtName;
    cc::Ref<cc::Text> txtPrice;
    cc::Ref<cc::Button> btnUnlock;  // the slot's own coin unlock
    cc::Ref<cc::Button> btnSelect;
    cc::Ref<cc::Animator> celebrate;  // pops over the slot when its vehicle is bought or drawn

    /// The stored flag under keyName + "unlocked"; read and written straight through.
    bool unlocked() const;
    void unlocked(bool value);

    void SetInfo(const ITEM_VEHICLE& TEMP);
    /// Shows the slot's name, picture and price, and binds its buttons.
    void _Start();
    /// Buys the vehicle with coins; with too few coins only the toast "金币不足" shows.
    void ClickUnlock();
    /// false: coins; true: one rewarded video towards the page's count.
    void ClickUnlockFor(bool free);
    /// Stores the unlock and counts it; no coins change and nothing is saved.
    void ClickUnlocksCallBack();
    /// A watched video: counted on the page; the one that fills the count unlocks this slot.
    void ClickUnlocksCallBackForAd();
    /// Rides this slot in the next launch (on foot for the no-vehicle slot) and closes the shop.
    /// The lock is not checked: the trial rides a locked vehicle this way.
    void SelectVehicle();
    /// 1 when the vehicle is locked and the balance can pay for it, else 0.
    int CheckStatus() const;

    static void describe(cc::TypeInfo<ItemVehicleScript>& t) {
        t.field("imgAvatar", &ItemVehicleScript::imgAvatar)
            .field("txtName", &ItemVehicleScript::txtName)
            .field("txtPrice", &ItemVehicleScript::txtPrice)
            .field("btnUnlock", &ItemVehicleScript::btnUnlock)
            .field("btnSelect", &ItemVehicleScript::btnSelect)
            .field("celebrate", &ItemVehicleScript::celebrate)
            .handler("ClickUnlock", &ItemVehicleScript::ClickUnlock)
            .handler("SelectVehicle", &ItemVehicleScript::SelectVehicle);
    }

private:
    /// keyName + "unlocked", written into a kept buffer: the shop badge checks every item now and
    /// then, also while a round is in flight.
    const std::string& unlockedKey() const { return unlockedKey_.assign(keyName).append("unlocked"); }
    void hideUnlockButton();
    /// The unlock is seen and heard: the slot's celebration over it and the success sound. A
    /// random draw shows in this way which slot it unlocked.
    void cheerUnlock();

    bool notVehicle = false;
    mutable std::string unlockedKey_ = std::string(64, '\0');  // room for any vehicle's key
};
