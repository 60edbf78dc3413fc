// Keys bound to buttons: down presses and clicks the reachable button, up releases it (a held key
// charges as a held finger does); a button under a dialog's backdrop is out of reach, so the back
// key closes the dialog first; a focused button takes Space before the key bound to another does;
// a bound key is taken, so what runs after the UI never sees it.
#include "UiFixture.h"
#include "engine/ui/UISystem.h"

namespace cc::test {
namespace {

class KeyButtonsTest : public UiFixture {
protected:
    Button& bound(const std::string& name, Vec2 centre, std::vector<Key> keys, GameObject* parent = nullptr) {
        Button& b = button(name, centre, {100, 60}, parent);
        b.keys = std::move(keys);
        return b;
    }
    void down(Key k) {
        engine.input().pressKey(k);
        frame();
    }
    void up(Key k) {
        engine.input().releaseKey(k);
        frame();
    }
};

TEST_F(KeyButtonsTest, AHeldKeyPressesItsButtonUntilItComesUp) {
    bound("Play", {1100, 100}, {Key::Space});
    frame();
    down(Key::Space);
    EXPECT_EQ(events, (std::vector<std::string>{"Play.press", "Play.click"}));
    frame();
    EXPECT_EQ(events.size(), 2u) << "holding is no second press";
    up(Key::Space);
    EXPECT_EQ(events.back(), "Play.release");
}

TEST_F(KeyButtonsTest, BackReachesOnlyTheTopmostPanelAndIsTaken) {
    bound("Pause", {1200, 680}, {Key::Escape, Key::Pause});
    GameObject& backdrop = rect("Backdrop", {640, 360}, {1280, 720});
    backdrop.addBehaviour<Image>();
    Button& close = bound("Close", {900, 600}, {Key::Escape}, &backdrop);
    close.clickListeners.addListener([&] { backdrop.setActive(false); });
    frame();

    down(Key::Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"Close.press", "Close.click"}));
    EXPECT_FALSE(engine.input().keyDown(Key::Escape));
    up(Key::Escape);
    events.clear();
    down(Key::Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"Pause.press", "Pause.click"})) << "with the panel closed, back pauses";
    up(Key::Escape);
    events.clear();
    down(Key::Pause);
    EXPECT_EQ(events.front(), "Pause.press") << "the pause key is bound too";
    up(Key::Pause);

    // With no reachable button bound to it, the key goes on to the game (which asks to quit).
    engine.findPath("Canvas/Pause")->getBehaviour<Button>()->interactable = false;
    engine.input().pressKey(Key::Escape);
    engine.system<UISystem>()->frameBegin();
    EXPECT_TRUE(engine.input().keyDown(Key::Escape));
}

TEST_F(KeyButtonsTest, AFocusedButtonTakesSpaceBeforeTheBoundOne) {
    bound("Play", {1100, 100}, {Key::Space});
    button("Menu", {200, 600}, {100, 60});
    frame();
    down(Key::Space);
    up(Key::Space);
    EXPECT_EQ(events, (std::vector<std::string>{"Play.press", "Play.click", "Play.release"}));
    events.clear();
    down(Key::Up);  // the focus goes to the button highest up: Menu
    down(Key::Space);
    EXPECT_EQ(events, (std::vector<std::string>{"Menu.press", "Menu.click"}));
    up(Key::Space);
    EXPECT_EQ(events.back(), "Menu.release") << "a focused button is held as long as the key";
}

}  // namespace
}  // namespace cc::test
