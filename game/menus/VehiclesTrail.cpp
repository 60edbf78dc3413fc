/*
 * Steps through the shop's slots kFirst to kLast and trades a video for the one shown. The arrows
 * change curIndex, and UpdateStatus redraws the picture and name from the shop's records. The free
 * button closes the panel and requests the video; its callback then selects slot curIndex in the
 * shop.
 */
#include "game/menus/VehiclesTrail.h"

#include "engine/scene/Log.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/MaybeMissing.h"
#include "game/menus/VehicleSelectManager.h"

namespace {

// The listener keeps a Ref and looks it up at each click, so a click after the panel is destroyed
// does nothing.
void bind(const cc::Ref<cc::Button>& button, cc::Ref<VehiclesTrail> self, void (VehiclesTrail::*handler)()) {
    if (cc::Button* b = button.get())
        b->clickListeners.addListener([self, handler] {
            if (VehiclesTrail* t = self.get()) (t->*handler)();
        });
}

}  // namespace

void VehiclesTrail::created() {
    cc::Ref<VehiclesTrail> self(this);
    bind(left, self, &VehiclesTrail::onClickLeft);
    bind(right, self, &VehiclesTrail::onClickRight);
    bind(freebutton, self, &VehiclesTrail::onClickFreeButton);
    bind(close, self, &VehiclesTrail::onClickClose);
}

void VehiclesTrail::onClickLeft() {
    // The left arrow goes from 5 to 4, and from 1 it wraps round to 11, skipping slot 0.
    curIndex = curIndex < kFirst + 1 ? kLast : curIndex - 1;
    UpdateStatus();
}

void VehiclesTrail::onClickRight() {
    curIndex = curIndex >= kLast ? kFirst : curIndex + 1;
    UpdateStatus();
}

void VehiclesTrail::onClickFreeButton() {
    // Closing only deactivates the object and leaves curIndex alone, so the callback still finds
    // the slot that was shown.
    onClickClose();
    const bool asked = withManager(AdsMgr::ins, [this](AdsMgr& ads) {
        ads.RequestRewardVideoAd([self = cc::Ref<VehiclesTrail>(this)] {
            if (VehiclesTrail* t = self.get()) t->onClickFreeButtonCallBack();
        });
    });
    if (!asked) cc::logError("VehiclesTrail: no AdsMgr to ask for the trial's video");
}

void VehiclesTrail::onClickFreeButtonCallBack() {
    VehicleSelectManager* shop = selectManager.get();
    if (!shop) {
        cc::logError("VehiclesTrail: no shop to pick slot " + std::to_string(curIndex) + " from");
        return;
    }
    if (ItemVehicleScript* slot = shop->slot(curIndex)) slot->SelectVehicle();
}

void VehiclesTrail::onClickClose() { gameObject().setActive(false); }

void VehiclesTrail::UpdateStatus() {
    VehicleSelectManager* shop = selectManager.get();
    cc::Image* image = curImage.get();
    if (!shop || !image) return;
    // Keeps the lookups below inside the records: with 8 of them, an index of 8 or more leaves
    // picture and name as they were.
    if (curIndex >= int(shop->_Vehicle.size())) return;
    image->sprite = shop->_Vehicle[curIndex].sprite;
    if (cc::Text* name = curName.get()) name->text = shop->_Vehicle[curIndex].name;
}
