// The map panel's scroll bounds by screen shape, the clamp of the content, and the small panel
// helpers: the two-picture button, the fade that activates its hidden overlay, the selection panel
// that wakes its animation every time it opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "../storage/StoreFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ButtonTwoSprite.h"
#include "game/menus/FadeScript.h"
#include "game/menus/PanelSelectAnim.h"
#include "game/menus/ScrollViewMap.h"

namespace cc::test {
namespace {

// Only 1.33 and 1.5 have bounds of their own; the other shapes here, from square to 2.22, share
// -1600 to 0. The ratio is matched after rounding to two decimals, so a few pixels of width can
// move a screen from one row to another.
TEST(ScrollViewMapBounds, FollowTheScreensRoundedAspect) {
    struct Case {
        float width, height, minX, maxX;
    } cases[] = {
        {1024, 768, -1800, 200},   // 1.33
        {2048, 1536, -1800, 200},  // 1.33
        {1334, 1000, -1800, 200},  // 1.334 rounds to 1.33
        {960, 640, -1700, 100},    // 1.5
        {1500, 1000, -1700, 100},  // 1.5
        {1920, 1080, -1600, 0},    // 1.78
        {1280, 720, -1600, 0},     // 1.78
        {2400, 1080, -1600, 0},    // 2.22
        {1000, 1000, -1600, 0},    // square
        {800, 600, -1800, 200},    // 1.333...
        {1340, 1000, -1600, 0},    // 1.34: no longer 4:3
        {1496, 1000, -1700, 100},  // 1.496 rounds to 1.5
        {1494, 1000, -1600, 0},    // 1.494 rounds to 1.49
    };
    for (const Case& c : cases) {
        ScrollViewMap::Bounds b = ScrollViewMap::boundsForScreen(c.width, c.height);
        SCOPED_TRACE(std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)));
        EXPECT_EQ(b.minX, c.minX);
        EXPECT_EQ(b.maxX, c.maxX);
    }
}

class MenuHelpers : public StoreFixture {
protected:
};

TEST_F(MenuHelpers, TheMapPanelClampsItsContentEveryFrameKeepingTheHeight) {
    GameObject& content = engine.createObject("Content");
    RectTransform& rect = content.addBehaviour<RectTransform>();
    ScrollViewMap& view = engine.createObject("View").addBehaviour<ScrollViewMap>();
    view.minX = 999;  // whatever the scene data says, the start chooses
    // The content is linked before the first frame, because that frame runs the start and the
    // clamp.
    view.rectContent = &rect;
    engine.frame(1.0 / 60);
    EXPECT_EQ(view.minX, -1600);  // the headless screen is 1280 x 720
    // One value below the range, one inside it and one above: -2500 becomes -1600, -800 stays, and
    // 300 becomes 0.
    for (float x : {-2500.0f, -800.0f, 300.0f}) {
        rect.setAnchoredPosition({x, 42});
        engine.frame(1.0 / 60);
        EXPECT_EQ(rect.anchoredPosition().x, std::clamp(x, -1600.0f, 0.0f));
        EXPECT_EQ(rect.anchoredPosition().y, 42);
    }
}

TEST_F(MenuHelpers, TwoPictureButtonShowsTheOnPictureOrTheOffPicture) {
    ButtonTwoSprite& button = make<ButtonTwoSprite>("Sound");
    Image& img = button.gameObject().addBehaviour<Image>();
    button.img = &img;
    // The order matters: the first entry is the on picture, the second the off picture.
    button.sprs = {SpriteRef::named(engine, "icon_play"), SpriteRef::named(engine, "icon_pause")};
    button._Status(false);
    EXPECT_EQ(img.sprite.name(), "icon_pause");
    button._Status(true);
    EXPECT_EQ(img.sprite.name(), "icon_play");
}

TEST_F(MenuHelpers, FadeAndSelectionPanelWakeTheirAnimationsWhenOpened) {
    GameObject& overlay = engine.createObject("Fade");
    Animator& fadeAnim = overlay.addBehaviour<Animator>();
    FadeScript& fade = overlay.addBehaviour<FadeScript>();
    fade.anim = &fadeAnim;
    // The animator is switched off and the overlay hidden beforehand, so both expectations can
    // only be met by showFade, which is called on a behaviour of the hidden object itself.
    fadeAnim.setEnabled(false);
    overlay.setActive(false);
    fade.showFade();
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(fadeAnim.enabled());

    GameObject& panel = engine.createObject("Panel");
    Animator& panelAnim = panel.addBehaviour<Animator>();
    // The panel is hidden before the behaviour is added and its animator linked, so the first pass
    // of the loop is a real opening with the link in place.
    panel.setActive(false);
    PanelSelectAnim& select = panel.addBehaviour<PanelSelectAnim>();
    select.anim = &panelAnim;
    // Two openings tell a wake-up tied to each activation from one that happens only at the first
    // start.
    for (int opening = 0; opening < 2; ++opening) {
        // Switched off again on each pass, so an animator left on by the previous opening cannot
        // satisfy the check.
        panelAnim.setEnabled(false);
        panelAnim.resetTrigger("show");
        panel.setActive(true);
        EXPECT_TRUE(panelAnim.enabled()) << opening;
        // Closing the panel makes the next setActive(true) a real change from hidden to shown.
        panel.setActive(false);
    }
    select.disableAnim();
    EXPECT_FALSE(panelAnim.enabled());
}

}  // namespace
}  // namespace cc::test
