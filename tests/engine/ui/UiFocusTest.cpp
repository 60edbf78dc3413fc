// The keyboard's focus: the first arrow key takes the button highest up, each arrow the nearest one
// in its direction, Enter clicks the focused one; a dialog's backdrop keeps the buttons behind it
// out of reach, and a greyed-out button is never focused.
#include "UiFixture.h"
#include "engine/ui/UISystem.h"

namespace cc::test {
namespace {

class UiFocusTest : public UiFixture {
protected:
    void key(Key k) {
        engine.input().pressKey(k);
        frame();
    }
    std::string focused() {
        Button* b = engine.system<UISystem>()->focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST_F(UiFocusTest, ArrowsMoveToTheNearestButtonInTheirDirectionAndEnterClicksIt) {
    button("TopLeft", {200, 600}, {100, 60});
    button("TopRight", {1000, 600}, {100, 60});
    button("Middle", {600, 360}, {100, 60});
    Button& greyed = button("Below", {600, 120}, {100, 60});
    greyed.interactable = false;
    frame();
    struct Step {
        Key key;
        const char* focus;
    };
    const Step steps[] = {{Key::Down, "TopLeft"}, {Key::Right, "TopRight"}, {Key::Down, "Middle"},
                          {Key::Down, "Middle"},  {Key::Up, "TopLeft"},     {Key::Left, "TopLeft"}};
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(focused(), s.focus) << "after key " << int(s.key);
    }
    key(Key::Enter);
    EXPECT_EQ(events, (std::vector<std::string>{"TopLeft.press", "TopLeft.click"}));
}

TEST_F(UiFocusTest, ADialogsBackdropKeepsTheButtonsBehindItOutOfReach) {
    button("Behind", {640, 600}, {100, 60});
    GameObject& backdrop = rect("Backdrop", {640, 360}, {1280, 720});
    backdrop.addBehaviour<Image>();
    button("Ok", {640, 300}, {100, 60}, &backdrop);
    frame();
    key(Key::Up);
    EXPECT_EQ(focused(), "Ok");
    key(Key::Up);
    EXPECT_EQ(focused(), "Ok") << "the button above lies under the backdrop";
    backdrop.setActive(false);
    key(Key::Enter);
    EXPECT_TRUE(events.empty()) << "a focused button that went away is not pressed";
    key(Key::Down);
    EXPECT_EQ(focused(), "Behind");
}

}  // namespace
}  // namespace cc::test
