// Scroll views: dragging moves the content along its axis with begin and end events, the
// normalised position follows the content and clamps, and a press that turns into a drag does
// not click the button it started on. The wheel scrolls the view under the pointer, and a button
// the arrow keys reach beyond the view's edge is scrolled into it.
#include "UiFixture.h"
#include "engine/ui/UISystem.h"

namespace cc::test {
namespace {

class Scrolling : public UiFixture {
protected:
    Scrolling() {
        GameObject& view = rect("View", {640, 360}, {600, 200});
        scroll = &view.addBehaviour<ScrollView>();
        GameObject& content = engine.createObject("Content", &view);
        auto& rt = content.addBehaviour<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0.5f};  // left edge on the view's left edge
        rt.size = {1800, 200};
        scroll->content = &rt;
        scroll->dragBeginListeners.addListener([this] { events.push_back("begin"); });
        scroll->dragEndListeners.addListener([this] { events.push_back("end"); });
        button("Tile", {100, 100}, {150, 150}, &content);
    }
    float contentX() { return scroll->content->transform().localPosition().x; }
    ScrollView* scroll;
};

TEST_F(Scrolling, DraggingMovesTheContentAndReportsBeginAndEnd) {
    pressAt({700, 360});
    moveTo({650, 360});
    moveTo({400, 380});
    EXPECT_FLOAT_EQ(contentX(), -300);
    EXPECT_FLOAT_EQ(scroll->content->transform().localPosition().y, 0) << "a horizontal view keeps y";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 1200.0f, 1e-5);
    releaseAt({400, 380});
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(Scrolling, ClampedContentStopsAtItsEnds) {
    pressAt({700, 360});
    moveTo({1200, 360});
    EXPECT_FLOAT_EQ(contentX(), 0);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    releaseAt({1200, 360});
    scroll->setHorizontalNormalizedPosition(3);
    EXPECT_FLOAT_EQ(contentX(), -1200);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    scroll->setHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentX(), -600);
}

TEST_F(Scrolling, UnrestrictedContentGoesWhereItIsDragged) {
    scroll->movementType = ScrollView::Movement::Unrestricted;
    pressAt({700, 360});
    moveTo({900, 360});
    EXPECT_FLOAT_EQ(contentX(), 200);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 0);
    releaseAt({900, 360});
}

TEST_F(Scrolling, ATapOnATileClicksItButADragDoesNot) {
    // The tile's centre is at content (100, 100) from the content's lower-left corner.
    Vec2 tile{340 + 100, 260 + 100};
    clickAt(tile);
    EXPECT_EQ(events, (std::vector<std::string>{"Tile.press", "Tile.release", "Tile.click"}));
    events.clear();
    pressAt(tile);
    moveTo(tile + Vec2{-40, 0});
    releaseAt(tile + Vec2{-40, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"Tile.press", "begin", "Tile.release", "end"}));
}

TEST_F(Scrolling, ContentOutsideTheViewIsClippedFromThePointer) {
    // Tile 2 lies right of the view (view spans x 340..940) until the content is scrolled.
    GameObject* content = engine.findPath("Canvas/View/Content");
    button("Far", {1400, 100}, {150, 150}, content);
    clickAt({1000, 360});
    EXPECT_TRUE(events.empty());
    scroll->setHorizontalNormalizedPosition(1);  // content x -1200: Far now at 340 - 1200 + 1400 = 540
    clickAt({540, 360});
    EXPECT_EQ(events, (std::vector<std::string>{"Far.press", "Far.release", "Far.click"}));
}

TEST_F(Scrolling, TheWheelAndTheFocusScrollTheViewUnderThem) {
    int scrolled = 0;
    scroll->scrolledListeners.addListener([&] { ++scrolled; });
    GameObject* content = engine.findPath("Canvas/View/Content");
    button("Far", {1500, 100}, {150, 150}, content);
    auto wheel = [&](Vec2 at, float notches) {
        engine.input().setPointer(topLeft(at));
        engine.input().turnWheel(notches);
        frame();
    };
    wheel({640, 360}, -2);
    EXPECT_FLOAT_EQ(contentX(), -240) << "two notches towards the player: on to the right";
    wheel({640, 360}, 5);
    EXPECT_FLOAT_EQ(contentX(), 0) << "back, and no further than the start";
    wheel({640, 600}, -1);
    EXPECT_FLOAT_EQ(contentX(), 0) << "the wheel off the view scrolls nothing";
    EXPECT_EQ(scrolled, 2);

    // The first arrow focuses the tile in view; the next reaches Far, right of the view (its
    // centre at 340 + 1500), and scrolls it in, a margin from the view's right edge at 940.
    for (Key k : {Key::Right, Key::Right}) {
        engine.input().pressKey(k);
        frame();
    }
    Button* focused = engine.system<UISystem>()->focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().name(), "Far");
    EXPECT_FLOAT_EQ(contentX(), 940 - 16 - (340 + 1500 + 75)) << "moved the least that shows all of it";
    EXPECT_EQ(events, std::vector<std::string>{}) << "nothing clicked on the way";
}

}  // namespace
}  // namespace cc::test
