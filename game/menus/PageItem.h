#pragma once
// Content: a page object of the shop with exactly four slots (ItemVehicleScript) among its
// descendants; `coin` and `vedio` are its two buttons, each with a text label as its first child.
// The page whose index is 1 holds the no-vehicle slot first.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

class ItemVehicleScript;

/// A page of four shop slots with a coin button and a video button that each unlock a randomly
/// drawn locked vehicle of the page. Both show the prices of the page's fourth slot. The videos
/// are counted for the page, under "VedioKey" + index, not for a vehicle: each video draws a slot
/// anew, and the slot drawn by the video that fills the count is the one unlocked.
class PageItem : public cc::Behaviour {
public:
    static constexpr const char* VedioKey = "VedioKey";

    // ---- configuration ----
    int index = 0;
    cc::Ref<cc::Button> coin;
    cc::Ref<cc::Button> vedio;

    // ---- state ----
    std::vector<ItemVehicleScript*> itemVehicleScripts;  // the page's slots, in hierarchy order

    /// Videos watched towards the page's next unlock (stored).
    int VedioTimes() const;
    void VedioTimes(int value);
    /// The count has reached the fourth slot's video price.
    bool isVedioTimesFull() const;

    /// The video button's label: "n / m".
    void UpdateStatus();
    /// Unlocks a random locked slot of the page: with coins (false) or towards it by a video (true).
    void RandomUnlocked(bool free);

    static void describe(cc::TypeInfo<PageItem>& t) {
        t.field("index", &PageItem::index).field("coin", &PageItem::coin).field("vedio", &PageItem::vedio);
    }

protected:
    /// Collects the slots, binds the buttons and shows the prices and the count.
    void start() override;

private:
    /// A slot number to try: 1 to 3 on page 1 (its slot 0 is the no-vehicle entry), else 0 to 3.
    int doRandom();
    ItemVehicleScript* fourthSlot() const;
};
