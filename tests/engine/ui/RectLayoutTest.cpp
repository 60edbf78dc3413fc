// Rectangles laid out in their parents: fixed anchors keep the size, stretched anchors follow the
// parent, the pivot is where the position puts the element, and nesting composes.
#include "UiFixture.h"

#include "engine/ui/UiLayout.h"

namespace cc::test {
namespace {

// Builds rectangles under a 1280 by 720 canvas and compares the boxes the layout gives them with
// numbers worked out by hand. One test varies anchors, pivot and size directly on the canvas; the
// other nests a stretched child in a panel and then shrinks the panel. Both build through element
// and read back through boxOf.
class RectLayout : public UiFixture {
protected:
    // The size is added to the span between the anchors: with equal anchors it is the whole size,
    // with stretched ones the difference from the parent's.
    RectTransform& element(GameObject& parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 size, Vec2 pos) {
        GameObject& o = engine.createObject("E", &parent);
        auto& rt = o.addBehaviour<RectTransform>();
        rt.anchorMin = aMin, rt.anchorMax = aMax, rt.pivot = pivot, rt.size = size;
        o.transform().setLocalPosition(pos);
        return rt;
    }
    static UiRect boxOf(const RectTransform& rt) { return canvasBounds(*uiFrameOf(rt.gameObject())); }
};

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* what;
        Vec2 aMin, aMax, pivot, size, pos;
        UiRect expected;
    };
    // In the corner row the anchor is (1280, 720) and the position moves the pivot to (1260, 710);
    // as the pivot is the top-right corner, the box starts at (1260 - 200, 710 - 100) = (1060,
    // 610).
    const Case cases[] = {
        {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {{590, 335}, {100, 50}}},
        {"top-right corner, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -10}, {{1060, 610}, {200, 100}}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1280, 720}}},
        {"stretched with a margin of 40", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-80, -80}, {0, 0}, {{40, 40}, {1200, 640}}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 90}, {0, 20}, {{0, 20}, {1280, 90}}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = element(*canvas, c.aMin, c.aMax, c.pivot, c.size, c.pos);
        UiRect r = boxOf(rt);
        EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3) << c.what;
        EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3) << c.what;
        EXPECT_NEAR(r.size.x, c.expected.size.x, 1e-3) << c.what;
        EXPECT_NEAR(r.size.y, c.expected.size.y, 1e-3) << c.what;
        EXPECT_NEAR(rt.width(), c.expected.size.x, 1e-3) << c.what;
    }
}

TEST_F(RectLayout, ChildrenLayOutInTheirParentAndFollowItsScale) {
    RectTransform& panel = element(*canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {100, 0});
    // The panel's centre is 640 + 100 = 740, so it starts at x 540; the child is 400 - 20 = 380
    // wide and starts 10 further in.
    RectTransform& fill = element(panel.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    UiRect r = boxOf(fill);
    EXPECT_NEAR(r.min.x, 550, 1e-3);
    EXPECT_NEAR(r.size.x, 380, 1e-3);
    // The panel scales about its central pivot, so the child's centre stays at 740 while its width
    // on the canvas halves.
    panel.transform().setLocalScale({0.5f, 0.5f});
    r = boxOf(fill);
    EXPECT_NEAR(r.size.x, 190, 1e-3);
    EXPECT_NEAR(r.center().x, 740, 1e-3);
    EXPECT_NEAR(fill.width(), 380, 1e-3) << "its own size is unscaled";
}

}  // namespace
}  // namespace cc::test
