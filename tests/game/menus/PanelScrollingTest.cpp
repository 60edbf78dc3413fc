// The map panel and the vehicle shop scroll as a desktop player expects: the mouse wheel over
// them moves the map cards a column a notch and turns the shop a page a notch, the open page's
// button is marked, and the arrow keys walk the focus across the cards with the panel scrolling
// each focused one into view. Everything goes through Input, as the window feeds it.
#include <gtest/gtest.h>

#include "ShopSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Presentation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiLayout.h"
#include "game/menus/PageView.h"
#include "game/menus/StartManager.h"

namespace cc::test {
namespace {

class PanelScrolling : public ShopSceneFixture {
protected:
    void SetUp() override { session.installPresentation(PresentationOptions{}); }

    /// Wheel notches with the pointer at `at` (canvas pixels from the top left), then `seconds`.
    void wheel(Vec2 at, float notches, double seconds = 0.4) {
        engine.input().setPointer(at);
        engine.input().turnWheel(notches);
        run(seconds);
    }
    void key(Key k) {
        engine.input().pressKey(k);
        run(0.4);
    }
    UiRect boxOf(const std::string& path) { return canvasBounds(*uiFrameOf(object(path))); }
    static bool inside(const UiRect& box, const UiRect& view) {
        return box.min.x >= view.min.x - 0.5f && box.max().x <= view.max().x + 0.5f;
    }
    Button* focused() { return engine.system<UISystem>()->focused(); }
};

TEST_F(PanelScrolling, TheWheelAndTheArrowsMoveTheMapCardsIntoView) {
    engine.loadSceneNow("Home");
    run(0.1);
    StartManager::Instance->clickPlay();
    run(0.5);
    const std::string content = "Canvas/MapSelection/MapPanel/Scroll/Content";
    RectTransform& cards = *object(content).getBehaviour<RectTransform>();
    const float start = cards.anchoredPosition().x;

    wheel({640, 400}, -2);
    EXPECT_FLOAT_EQ(cards.anchoredPosition().x, start - 720) << "two notches: two columns on";
    wheel({640, 400}, 1);
    EXPECT_FLOAT_EQ(cards.anchoredPosition().x, start - 360);
    wheel({640, 400}, 10);
    EXPECT_FLOAT_EQ(cards.anchoredPosition().x, start) << "no further back than the first column";
    wheel({640, 400}, -30);
    EXPECT_FLOAT_EQ(cards.anchoredPosition().x, -1600) << "no further on than the panel's bounds (16:9)";
    wheel({640, 400}, 30);

    // The arrows reach every card of the first row in turn, each scrolled into the panel's view.
    const UiRect view = boxOf("Canvas/MapSelection/MapPanel/Scroll");
    key(Key::Down);  // the first arrow takes the topmost button, in the header
    key(Key::Down);  // and down reaches the cards
    for (int k = 0; k < 12 && focused() && focused()->gameObject().path().find("/Map7") == std::string::npos; ++k) {
        key(Key::Right);
        ASSERT_NE(focused(), nullptr);
        const std::string at = focused()->gameObject().path();
        SCOPED_TRACE(at);
        if (at.rfind(content, 0) == 0) {
            EXPECT_TRUE(inside(boxOf(at), view)) << "the focused card is in view";
        }
    }
    ASSERT_NE(focused(), nullptr);
    EXPECT_NE(focused()->gameObject().path().find("/Map7"), std::string::npos) << "the row's last card was reached";
    EXPECT_LT(cards.anchoredPosition().x, start - 1000) << "and the panel scrolled to it";
}

TEST_F(PanelScrolling, TheShopTurnsAPageANotchAndMarksTheOpenPage) {
    boot();
    openShop();
    PageView& pages = *object("Canvas/VehicleShop/Panel/Card/Pages").getBehaviour<PageView>();
    auto marked = [&] {
        std::string out;
        for (int p = 1; p <= 3; ++p)
            out +=
                object("Canvas/VehicleShop/Panel/Card/Page" + std::to_string(p) + "/Current").activeSelf() ? "x" : "-";
        return out;
    };
    EXPECT_EQ(marked(), "x--");

    const struct {
        float notches;
        int page;
        const char* marks;
    } turns[] = {{-1, 1, "-x-"}, {-1, 2, "--x"}, {-1, 2, "--x"}, {2, 0, "x--"}};
    for (const auto& t : turns) {
        wheel({640, 300}, t.notches);
        EXPECT_EQ(pages.currentPageIndex, t.page);
        EXPECT_NEAR(pages.rect->horizontalNormalizedPosition(), pages.posList[t.page], 1e-3);
        EXPECT_EQ(marked(), t.marks);
    }
    wheel({640, 690}, -1);
    EXPECT_EQ(pages.currentPageIndex, 0) << "the wheel below the card turns nothing";

    // Walking right along the slots' buttons: the page turns as the focus leaves it, and the
    // focused button is always on the page in view.
    const UiRect view = boxOf("Canvas/VehicleShop/Panel/Card/Pages");
    key(Key::Down);
    int turnedTo = 0;
    for (int k = 0; k < 12; ++k) {
        key(Key::Right);
        ASSERT_NE(focused(), nullptr);
        const std::string at = focused()->gameObject().path();
        SCOPED_TRACE(at);
        if (at.find("/Pages/Content/") != std::string::npos) {
            EXPECT_TRUE(inside(boxOf(at), view)) << "the focused button is on the page in view";
        }
        turnedTo = std::max(turnedTo, pages.currentPageIndex);
    }
    EXPECT_EQ(turnedTo, 2) << "the arrows reached the last page";
}

}  // namespace
}  // namespace cc::test
