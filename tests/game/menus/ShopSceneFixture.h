#pragma once
// The real round scene with its vehicle shop, on the headless clock, with the desktop host
// answering every ad at once as told (watched, closed or failed).
#include <cstdio>
#include <string>

#include "../../e2e/RoundSceneFixture.h"
#include "engine/services/host/HostBridge.h"
#include "engine/ui/Text.h"
#include "game/menus/VehicleSelectManager.h"
#include "game/scoring/GUIManager.h"
#include "support/HeldCoins.h"

namespace cc::test {

class ShopSceneFixture : public RoundSceneFixture {
protected:
    static constexpr const char* kShop = "Canvas/VehicleShop";
    static constexpr const char* kPanel = "Canvas/VehicleShop/Panel";

    /// Loads the round scene; the first call installs the host, answering as `ads` says.
    void boot(AdsAnswer ads = AdsAnswer::Complete) {
        if (!HostBridge::of(engine)) {
            HostOptions o;
            o.ads = ads;
            session.installHost(o);
        }
        engine.loadSceneNow("Main");
        engine.frame(kFrame);
    }

    /// The object path of shop slot `slot` (0 to 11), or of something inside it.
    static std::string slotPath(int slot, const std::string& inside = "") {
        char path[96];
        std::snprintf(path, sizeof path, "Canvas/VehicleShop/Panel/Card/Pages/Content/Page%d/Slot%d", slot / 4 + 1,
                      slot % 4);
        return inside.empty() ? path : std::string(path) + "/" + inside;
    }
    static std::string pagePath(int page, const std::string& inside) {
        return "Canvas/VehicleShop/Panel/Card/Pages/Content/Page" + std::to_string(page) + "/" + inside;
    }

    Text& label(const std::string& path) {
        Text* t = object(path).getBehaviour<Text>();
        if (!t) throw std::runtime_error("no label at " + path);
        return *t;
    }
    VehicleSelectManager& shop() { return *object(kShop).getBehaviour<VehicleSelectManager>(); }

    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
    }
    /// The vehicle button of the HUD opens the shop; its animation has ended afterwards.
    void openShop() {
        ASSERT_TRUE(button("Canvas/ControlPanel/VehicleButton").click());
        run(0.4);
        ASSERT_TRUE(object(kPanel).activeInHierarchy());
    }
    /// Gives the player `coins`, as the stored balance the HUD loads.
    void giveCoins(int coins) {
        store->setInt("COIN", coins);
        holdCoins(coins);
    }
};

}  // namespace cc::test
