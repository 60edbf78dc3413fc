// A whole loop played with a game controller alone, in a real window: a virtual pad is plugged in
// (SDL's hot-plug event opens it), and only its d-pad, A, B and Start are used, never the mouse:
// home, the map panel, a map, the round's vehicle shop, a launch held on A, the end panel, back
// home, the wheel, the daily rewards. The settings panel shows the controller's buttons; unplugged,
// the pad is closed and lets go of what it held.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "GameWindowFixture.h"
#include "engine/platform/sdl/VirtualController.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiLayout.h"
#include "game/menus/StartManager.h"

namespace cc::test {
namespace {

using Pad = VirtualController::Button;

class ControllerLoop : public GameWindowFixture {
protected:
    static constexpr float kLevel = 40;  // canvas units: buttons this close in height stand in one row

    /// One frame with the window's events.
    void frame() {
        window.pollEvents(engine.input());
        engine.frame(kFrame);
    }
    void tap(Pad b) {
        pad->setButton(b, true);
        frame();
        pad->setButton(b, false);
        frame();
    }
    Button* focused() { return engine.system<UISystem>()->focused(); }
    static Vec2 centre(const Button& b) { return canvasBounds(*uiFrameOf(b.gameObject())).center(); }

    /// Moves the focus with the d-pad to the button at `path`, as a player looking at the screen
    /// would: up or down until level with it, then sideways; sideways at once where going up or
    /// down came back to a button already passed. False when it cannot be reached.
    bool focusOn(const std::string& path) {
        GameObject* o = engine.findPath(path);
        Button* target = o ? o->getBehaviour<Button>() : nullptr;
        if (!target) return false;
        std::set<Button*> passed;
        for (int step = 0; step < 40 && focused() != target; ++step) {
            if (!focused()) {
                tap(Pad::Down);
                continue;
            }
            const bool again = !passed.insert(focused()).second;
            const Vec2 d = centre(*target) - centre(*focused());
            if (std::abs(d.y) > kLevel && !(again && std::abs(d.x) > kLevel))
                tap(d.y > 0 ? Pad::Up : Pad::Down);
            else
                tap(d.x > 0 ? Pad::Right : Pad::Left);
        }
        return focused() == target;
    }
    /// Focuses the button at `path` and presses A on it.
    void press(const std::string& path) {
        ASSERT_TRUE(focusOn(path)) << "the d-pad never reached " << path;
        tap(Pad::A);
    }
    bool active(const std::string& path) {
        GameObject* o = engine.findPath(path);
        return o && o->activeInHierarchy();
    }
    bool waitFor(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds / kFrame) && !done(); ++i) frame();
        return done();
    }

    std::unique_ptr<VirtualController> pad;
};

TEST_F(ControllerLoop, HomeMapRoundEndPanelHomeWheelDailyWithThePadAlone) {
    store->setInt("FIRSTTIME", 1);
    store->setInt("COIN", 3000);
    present();
    engine.loadSceneNow("Home");
    pad = std::make_unique<VirtualController>();
    ASSERT_TRUE(waitFor([&] { return window.controllersConnected() == 1; }, 1)) << "the pad was not opened";

    press("Canvas/SettingsButton");
    ASSERT_TRUE(active("Canvas/Settings/Panel"));
    EXPECT_EQ(engine.findPath("Canvas/Settings/Panel/Card/Controls/Keys")->getBehaviour<Text>()->text,
              "A 发射 · Y 弹射 · X 重来 · Start 暂停 · B 返回")
        << "the controls are shown for the pad in use";
    tap(Pad::B);
    EXPECT_FALSE(active("Canvas/Settings/Panel")) << "B closes the open panel";

    press("Canvas/PlayButton");
    ASSERT_TRUE(waitFor([&] { return active("Canvas/MapSelection/MapPanel"); }, 2));
    frames(40);
    const std::string card = "Canvas/MapSelection/MapPanel/Scroll/Content/Map0";
    if (active(card + "/Lock")) press(card + "/Lock");  // bought with the coins the player has
    press(card);
    ASSERT_TRUE(waitFor([&] { return bool(PlayerControlManager::Instance); }, 5)) << "the round never loaded";
    frames(2);

    press("Canvas/ControlPanel/VehicleButton");
    ASSERT_TRUE(waitFor([&] { return active("Canvas/VehicleShop/Panel"); }, 2)) << "the vehicle shop";
    shoot("controller-vehicle-shop.png");
    tap(Pad::B);
    ASSERT_TRUE(waitFor([&] { return !active("Canvas/VehicleShop/Panel"); }, 2)) << "B closes the shop";

    tap(Pad::Start);
    EXPECT_TRUE(waitFor([] { return BadLogic::pause; }, 1)) << "Start pauses";
    tap(Pad::Start);
    EXPECT_TRUE(waitFor([] { return !BadLogic::pause; }, 1)) << "Start resumes";

    PlayerControlManager& control = *PlayerControlManager::Instance;
    ASSERT_TRUE(focusOn("Canvas/PlayButton"));  // the ring is still on the vehicle button
    pad->setButton(Pad::A, true);
    ASSERT_TRUE(waitFor([&] { return control.isUp && control.value >= 1.0f; }, 5)) << "A does not charge";
    pad->setButton(Pad::A, false);
    frame();
    EXPECT_TRUE(BadLogic::playing) << "letting go of A launches";
    ASSERT_TRUE(waitFor([&] { return active("Canvas/EndPanel") && BadLogic::pause; }, 120)) << "no end panel";
    frames(60);
    shoot("controller-end-panel.png");

    press("Canvas/EndPanel/Card/Menu");
    ASSERT_TRUE(waitFor([&] { return bool(StartManager::Instance) && active("Canvas/RewardButtons"); }, 5))
        << "not home";
    frames(30);
    press("Canvas/RewardButtons/WheelButton");
    ASSERT_TRUE(waitFor([&] { return active("Canvas/Dial/Panel"); }, 2)) << "the wheel";
    tap(Pad::B);
    ASSERT_TRUE(waitFor([&] { return !active("Canvas/Dial/Panel"); }, 2)) << "B closes the wheel";
    press("Canvas/RewardButtons/DailyButton");
    ASSERT_TRUE(waitFor([&] { return active("Canvas/Daily"); }, 2)) << "the daily rewards";
    shoot("controller-daily.png");
    tap(Pad::B);
    EXPECT_TRUE(waitFor([&] { return !active("Canvas/Daily"); }, 2)) << "B closes the daily rewards";

    // Unplugged while a direction is held: the pad is closed and nothing stays held.
    pad->setButton(Pad::Down, true);
    frame();
    pad.reset();
    EXPECT_TRUE(waitFor([&] { return window.controllersConnected() == 0; }, 1)) << "the pad was not closed";
    EXPECT_FALSE(engine.input().keyHeld(Key::Down));
}

}  // namespace
}  // namespace cc::test
