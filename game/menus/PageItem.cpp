/*
 * Runs one shop page: start collects the slots and ties both buttons to RandomUnlocked, which
 * draws a locked slot and passes the coin or video choice on to it. The slot reports a watched
 * video back through VedioTimes, isVedioTimesFull and UpdateStatus. The count lives in the store,
 * while the prices come from the fourth slot.
 */
#include "game/menus/PageItem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/menus/ItemVehicleScript.h"
#include "game/storage/StoredKeys.h"

namespace {

constexpr size_t kSlotsPerPage = 4;

cc::Text* labelOf(const cc::Ref<cc::Button>& button) {
    cc::Button* b = button.get();
    cc::GameObject* label = b ? b->gameObject().child(0) : nullptr;
    return label ? label->getBehaviour<cc::Text>() : nullptr;
}

}  // namespace

// The index is part of the key, page 2 using "VedioKey2", so pages need different indexes to keep
// separate counts.
int PageItem::VedioTimes() const {
    cc::SettingsStore* store = StoredKeys::store();
    return store ? store->getInt(VedioKey + std::to_string(index), 0) : 0;
}

void PageItem::VedioTimes(int value) {
    if (cc::SettingsStore* store = StoredKeys::store()) store->setInt(VedioKey + std::to_string(index), value);
}

bool PageItem::isVedioTimesFull() const {
    const ItemVehicleScript* fourth = fourthSlot();
    return fourth && VedioTimes() == fourth->VedioPrice;
}

// Null unless the page holds exactly four slots, so callers can use it as the check for a usable
// page.
ItemVehicleScript* PageItem::fourthSlot() const {
    return itemVehicleScripts.size() == kSlotsPerPage ? itemVehicleScripts[3] : nullptr;
}

void PageItem::start() {
    itemVehicleScripts = gameObject().getBehavioursInChildren<ItemVehicleScript>(true);
    if (itemVehicleScripts.size() != kSlotsPerPage) {
        cc::logError("shop page \"" + gameObject().path() + "\" holds " + std::to_string(itemVehicleScripts.size()) +
                     " slots, not 4; its buttons do nothing");
        return;
    }
    auto bind = [this](const cc::Ref<cc::Button>& button, bool free) {
        if (cc::Button* b = button.get())
            b->clickListeners.addListener(
                [self = cc::Ref<PageItem>(this), free] {
                    if (self) self->RandomUnlocked(free);
                },
                "PageItem.RandomUnlocked");
    };
    bind(coin, false);
    bind(vedio, true);
    // The size check above means fourthSlot() is not null here. Its price must be set by SetInfo
    // before this, or the label shows the default 0.
    if (cc::Text* t = labelOf(coin)) t->text = std::to_string(fourthSlot()->price);
    UpdateStatus();
}

void PageItem::UpdateStatus() {
    const ItemVehicleScript* fourth = fourthSlot();
    if (cc::Text* t = labelOf(vedio); t && fourth)
        t->text = std::to_string(VedioTimes()) + " / " + std::to_string(fourth->VedioPrice);
}

// The upper bound is exclusive, so 4 reaches slot 3 at most.
int PageItem::doRandom() { return index == 1 ? engine().random().range(1, 4) : engine().random().range(0, 4); }

void PageItem::RandomUnlocked(bool free) {
    if (!fourthSlot()) return;
    // Only slots the draw can name count: page 1 never draws its first slot, so a locked one
    // there must not keep the draw going for ever.
    bool anyLocked = false;
    for (size_t i = index == 1 ? 1 : 0; i < kSlotsPerPage; ++i)
        anyLocked = anyLocked || !itemVehicleScripts[i]->unlocked();
    if (!anyLocked) return;
    // Redraws until a locked slot comes up: with only slot 2 locked, a 1 or a 3 is thrown away.
    int drawn = doRandom();
    while (itemVehicleScripts[drawn]->unlocked()) drawn = doRandom();
    itemVehicleScripts[drawn]->ClickUnlockFor(free);
}
