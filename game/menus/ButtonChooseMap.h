#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One map's button on the map panel: its picture, name and price, the lock overlay while the map
/// is locked, buying it with coins and starting a round on it. The map selection gives it its map
/// (key, price, index) when the panel is built.
class ButtonChooseMap : public cc::Behaviour {
public:
    // Set by the map selection.
    std::string key;  // the map's name, and the stem of its unlock key
    int price = 0;
    int indexMap = 0;

    // Configuration (scene data).
    cc::Ref<cc::GameObject> panelBlock;
    cc::Ref<cc::Text> txtPrice;
    cc::Ref<cc::Text> txtName;
    cc::Ref<cc::Image> imgMap;
    cc::Ref<cc::Animator> celebrate;  // pops over the card when the map is bought (Celebration.h)

    /// Reads whether the map is unlocked and fills the labels.
    void _Start();
    void SetImageMap(const cc::SpriteRef& spr);
    /// Buys the map when the balance covers its price, with the card's celebration; otherwise
    /// opens the free-coins panel.
    void clickUnlock();
    /// Starts a round on the map, if it is unlocked: the screen fades and the round scene loads
    /// half a second of real time later.
    void clickChooseMap();
    /// 1 when the map is locked and affordable, else 0.
    int CheckStatus() const;

    bool isUnlocked() const { return unlocked; }

    /// Real seconds from choosing a map to loading the round scene (the fade plays meanwhile).
    static constexpr float kLoadDelay = 0.5f;

    static void describe(cc::TypeInfo<ButtonChooseMap>& t) {
        t.field("panelBlock", &ButtonChooseMap::panelBlock)
            .field("txtPrice", &ButtonChooseMap::txtPrice)
            .field("txtName", &ButtonChooseMap::txtName)
            .field("imgMap", &ButtonChooseMap::imgMap)
            .field("celebrate", &ButtonChooseMap::celebrate)
            .handler("clickUnlock", &ButtonChooseMap::clickUnlock)
            .handler("clickChooseMap", &ButtonChooseMap::clickChooseMap);
    }

private:
    cc::Routine loadRound();

    bool unlocked = false;
};
