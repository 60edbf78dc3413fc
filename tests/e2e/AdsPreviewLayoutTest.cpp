// With --ads-preview every placement is drawn where a phone shows it, and none of them may cover a
// button the player needs: checked on the round scene at the start of a round (banner and icon
// up), on the end panel (patch up) and on the pause panel, and on the home screen.
#include <gtest/gtest.h>

#include "RoundSceneFixture.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/desktop/DesktopHost.h"
#include "engine/ui/UiLayout.h"

namespace cc::test {
namespace {

class AdsPreviewLayout : public RoundSceneFixture {
protected:
    void boot(const std::string& scene) {
        HostOptions o;
        o.adsPreview = true;
        host = session.installHost(o).backendAs<DesktopHost>();
        engine.loadSceneNow(scene);
        engine.frame(kFrame);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
    }

    /// The placements on screen now (not the full-screen ones), each with its canvas box (y up).
    std::vector<std::pair<std::string, UiRect>> placements() const {
        std::vector<std::pair<std::string, UiRect>> out;
        for (const auto& e : host->overlay())
            if (e.action.rfind("click:", 0) == 0)
                out.push_back({e.text, UiRect{{e.rect.x, kCanvasHeight - e.rect.y - e.rect.h}, {e.rect.w, e.rect.h}}});
        return out;
    }

    /// Every placement up now is clear of every usable button; returns how many placements there were.
    size_t expectClearOfButtons(const char* when) {
        SCOPED_TRACE(when);
        std::vector<UiElement> ui;
        collectUiElements(engine, ui);
        auto shown = placements();
        for (const auto& e : ui) {
            Button* b = e.object->getBehaviour<Button>();
            if (!b || !b->usable() || e.alpha <= 0) continue;
            UiRect box = canvasBounds(e.frame);
            for (const auto& [name, ad] : shown) {
                UiRect overlap = box.intersect(ad);
                EXPECT_TRUE(overlap.size.x <= 0 || overlap.size.y <= 0)
                    << name << " covers the button " << e.object->path();
            }
        }
        return shown.size();
    }

    DesktopHost* host = nullptr;
};

TEST_F(AdsPreviewLayout, PlacementsInTheRoundSceneLeaveEveryButtonFree) {
    boot("Main");
    run(4);  // the mission banner leaves and the ad banner comes; the floating icon comes at 3 s
    EXPECT_GE(expectClearOfButtons("at the start of a round"), 1u);

    launchAtFullPower();
    ASSERT_TRUE(runUntil([] { return BadLogic::pause; }, 120)) << "the round never ended";
    run(1);
    ASSERT_TRUE(host->modal()) << "the round-end interstitial";
    run(DesktopHost::kInterstitialSeconds);
    ASSERT_TRUE(host->back(engine));
    run(1);
    ASSERT_FALSE(host->modal());
    bool patch = false;
    for (const auto& [name, ad] : placements()) patch = patch || name.rfind("贴片广告位", 0) == 0;
    EXPECT_TRUE(patch) << "the patch beside the end panel";
    expectClearOfButtons("on the end panel");

    ASSERT_TRUE(button("Canvas/EndPanel/Card/Retry").click());
    run(4);
    ASSERT_TRUE(button("Canvas/TopBar/PauseButton").click());
    run(0.5);
    if (host->modal()) {
        run(DesktopHost::kInterstitialSeconds);
        ASSERT_TRUE(host->back(engine));
        engine.frame(kFrame);
    }
    expectClearOfButtons("on the pause panel");
}

TEST_F(AdsPreviewLayout, PlacementsOnTheHomeScreenLeaveEveryButtonFree) {
    boot("Home");
    run(4);
    if (host->modal()) {
        run(DesktopHost::kInterstitialSeconds);
        ASSERT_TRUE(host->back(engine));
        engine.frame(kFrame);
    }
    expectClearOfButtons("on the home screen");
}

}  // namespace
}  // namespace cc::test
