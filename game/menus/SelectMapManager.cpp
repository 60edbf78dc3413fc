/*
 * At creation each map button gets its picture, name, price and index and is then started; from
 * then on the coin label is rewritten from the balance every frame.
 */
#include "game/menus/SelectMapManager.h"

#include "engine/scene/Log.h"
#include "game/storage/CoinManager.h"

void SelectMapManager::created() {
    Instance = this;
    count = btnMaps ? int(btnMaps->childCount()) : 0;
    btnsChooseMap.assign(count, nullptr);
    // The shortest list decides how many buttons are filled: 10 buttons with 10 pictures, 10 names
    // and 8 prices fill 0 to 7.
    size_t described = std::min({imgMaps.size(), nameMaps.size(), prices.size()});
    if (described < size_t(count))
        cc::logError("SelectMapManager: " + std::to_string(count) + " map buttons but pictures, names and prices for only " +
                     std::to_string(described) + "; the rest stay locked and unnamed");
    for (int i = 0; i < count && size_t(i) < described; ++i) {
        ButtonChooseMap* button = btnMaps->child(i)->getBehaviour<ButtonChooseMap>();
        if (!button) {
            cc::logError("SelectMapManager: map button " + std::to_string(i) + " ('" + btnMaps->child(i)->path() +
                         "') has no ButtonChooseMap");
            // The entry stays null, so code that walks buttons() has to check each one.
            continue;
        }
        btnsChooseMap[i] = button;
        button->SetImageMap(imgMaps[i]);
        button->key = nameMaps[i];
        button->price = prices[i];
        button->indexMap = i;
        // Comes last, so that the button already has its key, price and index when it starts.
        button->_Start();
    }
}

void SelectMapManager::SetTextCoin() {
    if (txtCoin) txtCoin->text = std::to_string(CoinManager::Balance());
}
