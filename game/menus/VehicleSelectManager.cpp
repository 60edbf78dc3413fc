/*
 * Fills the shop's slots from the records, then opens and closes the panel through its animator.
 * Closing takes two steps: HideVehicleSelect fires the trigger and sets the hide flag, and
 * DisableAnim, at the end of the clip, sees the flag and deactivates the animator's object.
 * Opening clears the flag, so the end of a show clip only switches the animator off.
 */
#include "game/menus/VehicleSelectManager.h"

#include "engine/scene/Log.h"

void VehicleSelectManager::created() {
    if (_Vehicle.size() < itemVehicles.size())
        cc::logError("vehicle shop \"" + gameObject().path() + "\" has " + std::to_string(itemVehicles.size()) +
                     " slots but only " + std::to_string(_Vehicle.size()) + " vehicle records; the rest stay empty");
    // Slots and records pair up by index: 12 slots with 10 records fill 0 to 9.
    for (size_t i = 0; i < itemVehicles.size() && i < _Vehicle.size(); ++i)
        if (ItemVehicleScript* item = itemVehicles[i].get()) item->SetInfo(_Vehicle[i]);
}

void VehicleSelectManager::ShowVehicleSelect() {
    hide = false;
    if (cc::Animator* a = anim.get()) {
        a->setEnabled(true);
        // A hide trigger still pending from an earlier close could otherwise play right after this
        // opening.
        a->resetTrigger("hide");
        a->setTrigger("show");
        a->gameObject().setActive(true);
    }
    if (cc::GameObject* panel = panelVehicleSelect.get()) panel->setActive(true);
}

void VehicleSelectManager::HideVehicleSelect() {
    // A retry picks the on-foot slot with the shop closed: nothing to hide then, and a "hide" left
    // pending would close the shop again as soon as it next opens.
    cc::Animator* shown = anim.get();
    if (!shown || !shown->gameObject().activeInHierarchy()) return;
    if (cc::Animator* a = shown) {
        a->setEnabled(true);
        a->setTrigger("hide");
    }
    hide = true;
}

void VehicleSelectManager::DisableAnim() {
    cc::Animator* a = anim.get();
    if (!a) return;
    a->setEnabled(false);
    if (hide) {
        a->gameObject().setActive(false);
        hide = false;
    }
}

int VehicleSelectManager::CheckStatus() const {
    int n = 0;
    // Adds up what each slot reports for itself; empty references count as nothing.
    for (const auto& item : itemVehicles)
        if (const ItemVehicleScript* slot = item.get()) n += slot->CheckStatus();
    return n;
}

ItemVehicleScript* VehicleSelectManager::slot(int index) const {
    // The range test runs before the lookup, so a negative index never reaches the vector; an
    // empty reference within the range is logged and returned as nullptr too.
    ItemVehicleScript* s = index >= 0 && index < int(itemVehicles.size()) ? itemVehicles[index].get() : nullptr;
    if (!s) cc::logError("vehicle shop \"" + gameObject().path() + "\" has no slot " + std::to_string(index));
    return s;
}
