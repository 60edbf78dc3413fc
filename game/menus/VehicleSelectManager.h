#pragma once
// Content: on the shop's root object, which stays active. `panelVehicleSelect` is the panel that
// opens, `anim` its Animator (triggers "show" and "hide"; their clips end by calling
// FixAnimShopVehicle.disableAnim). `itemVehicles` lists the twelve slots in slot order and
// `_Vehicle` their records in the same order; slot 0 is riding on foot.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/menus/ITEM_VEHICLE.h"
#include "game/menus/ItemVehicleScript.h"

/// The round's vehicle shop: fills its slots from the records when it is created, opens and
/// closes with its animation, and counts the locked vehicles the balance could buy (the HUD's
/// badge).
class VehicleSelectManager : public cc::Behaviour {
public:
    // ---- configuration ----
    cc::Ref<cc::GameObject> panelVehicleSelect;
    std::vector<cc::Ref<ItemVehicleScript>> itemVehicles;
    std::vector<ITEM_VEHICLE> _Vehicle;
    cc::Ref<cc::Animator> anim;

    void ShowVehicleSelect();
    void HideVehicleSelect();
    /// The end of the show or hide animation; after a hide the panel goes away.
    void DisableAnim();
    /// How many locked vehicles the balance could buy now.
    int CheckStatus() const;
    /// The slot `index`, or nullptr (logged) when the shop has none.
    ItemVehicleScript* slot(int index) const;

    static void describe(cc::TypeInfo<VehicleSelectManager>& t) {
        t.field("panelVehicleSelect", &VehicleSelectManager::panelVehicleSelect)
            .field("itemVehicles", &VehicleSelectManager::itemVehicles)
            .field("_Vehicle", &VehicleSelectManager::_Vehicle)
            .field("anim", &VehicleSelectManager::anim)
            .handler("ShowVehicleSelect", &VehicleSelectManager::ShowVehicleSelect)
            .handler("HideVehicleSelect", &VehicleSelectManager::HideVehicleSelect)
            .handler("DisableAnim", &VehicleSelectManager::DisableAnim);
    }

protected:
    void created() override;

private:
    bool hide = false;
};
