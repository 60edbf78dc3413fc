#pragma once
#include <string>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/menus/ButtonChooseMap.h"

/// The map panel: gives every map button (the children of `btnMaps`, in order) its picture, name,
/// price and index, and keeps the panel's coin label up to date. Entry i of the three lists
/// belongs to child i.
class SelectMapManager : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<SelectMapManager> Instance;

    // Configuration (scene data).
    cc::Ref<cc::GameObject> btnMaps;
    std::vector<cc::SpriteRef> imgMaps;
    std::vector<std::string> nameMaps;
    std::vector<int> prices;
    cc::Ref<cc::Text> txtCoin;

    /// The map buttons, by map index.
    const std::vector<cc::Ref<ButtonChooseMap>>& buttons() const { return btnsChooseMap; }
    void SetTextCoin();

    static void describe(cc::TypeInfo<SelectMapManager>& t) {
        t.field("btnMaps", &SelectMapManager::btnMaps)
            .field("imgMaps", &SelectMapManager::imgMaps)
            .field("nameMaps", &SelectMapManager::nameMaps)
            .field("prices", &SelectMapManager::prices)
            .field("txtCoin", &SelectMapManager::txtCoin)
            .handler("SetTextCoin", &SelectMapManager::SetTextCoin);
    }

protected:
    void created() override;
    void start() override { SetTextCoin(); }
    void update() override { SetTextCoin(); }

private:
    std::vector<cc::Ref<ButtonChooseMap>> btnsChooseMap;
    int count = 0;
};
