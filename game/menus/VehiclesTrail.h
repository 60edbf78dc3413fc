#pragma once
// Content: the trial panel of the round scene, inactive until the HUD opens it at scene start.
// `left`, `right`, `freebutton` and `close` are its buttons (bound here when it is created),
// `curImage` shows the vehicle (and `curName` its name), `selectManager` is the shop whose slots 1 to 11 it offers.
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class VehicleSelectManager;

/// Offers one free ride on any vehicle for a rewarded video: the arrows cycle through the shop's
/// vehicles (never the on-foot slot), and a watched video picks the one shown for the next launch
/// as its shop slot would, locked or not. Nothing is stored.
class VehiclesTrail : public cc::Behaviour {
public:
    static constexpr int kFirst = 1, kLast = 11;

    // ---- configuration ----
    cc::Ref<cc::Button> left, right, freebutton, close;
    cc::Ref<cc::Image> curImage;
    cc::Ref<cc::Text> curName;  // optional: the shown vehicle's name
    cc::Ref<VehicleSelectManager> selectManager;

    int shownSlot() const { return curIndex; }

    static void describe(cc::TypeInfo<VehiclesTrail>& t) {
        t.field("left", &VehiclesTrail::left)
            .field("right", &VehiclesTrail::right)
            .field("freebutton", &VehiclesTrail::freebutton)
            .field("close", &VehiclesTrail::close)
            .field("curImage", &VehiclesTrail::curImage)
            .field("curName", &VehiclesTrail::curName)
            .field("selectManager", &VehiclesTrail::selectManager);
    }

protected:
    void created() override;
    void start() override { UpdateStatus(); }

private:
    void onClickLeft();
    void onClickRight();
    void onClickFreeButton();
    void onClickFreeButtonCallBack();
    void onClickClose();
    void UpdateStatus();

    int curIndex = kFirst;
};
