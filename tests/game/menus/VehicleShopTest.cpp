// The round's vehicle shop, played through its buttons in the real round scene: buying with coins
// (and the toast when the coins fall short), videos counted per page, the random draw of a page,
// the badge, picking a slot, and the retry and in-round reset going back on foot.
#include <gtest/gtest.h>

#include "../../engine/AllocationProbe.h"
#include "ShopSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Presentation.h"
#include "engine/scene/Log.h"
#include "game/bridge/TIP.h"
#include "game/menus/PageItem.h"
#include "game/menus/PageView.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/vehicles/VehiclesManager.h"
#include "game/vehicles/VehiclesMovement.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

class VehicleShop : public ShopSceneFixture {
protected:
    /// The toasts on the canvas now, oldest first.
    std::vector<GameObject*> toasts() {
        std::vector<GameObject*> out;
        for (auto& child : object("Canvas").children())
            if (child->name() == "TIP" && !child->destroyPending()) out.push_back(child.get());
        return out;
    }
    int lockedOnPage(int page) {
        int n = 0;
        for (int s = (page - 1) * 4; s < page * 4; ++s) n += shop().slot(s)->unlocked() ? 0 : 1;
        return n;
    }
    /// On-foot figures in the scene, those the frame will destroy included: one per reset made.
    int onFootFigures() {
        int n = 0;
        for (auto& root : engine.roots())
            if (PlayerMovement* m = root->getBehaviour<PlayerMovement>()) n += m->withVehicles ? 0 : 1;
        return n;
    }
};

TEST_F(VehicleShop, CoinsBuyASlotAndTooFewShowTheToastAndChangeNothing) {
    giveCoins(250);
    boot();
    openShop();
    ASSERT_TRUE(object(slotPath(1, "Unlock")).activeSelf());
    EXPECT_EQ(label(slotPath(1, "Unlock/Price")).text, "120");

    ASSERT_TRUE(button(slotPath(1, "Unlock")).click());
    EXPECT_EQ(CoinManager::Balance(), 130);
    EXPECT_EQ(label("Canvas/TopBar/CoinBox/Coins").text, "130");
    EXPECT_FALSE(object(slotPath(1, "Unlock")).activeSelf());
    EXPECT_TRUE(object(slotPath(1, "Celebrate")).activeSelf()) << "the purchase is celebrated over its slot";
    auto saved = reopened();
    EXPECT_EQ(saved->getInt("COIN", -1), 130) << "the price is saved at once";
    EXPECT_EQ(saved->getInt("强力椅unlocked", 0), 1) << "and the unlock with it";
    EXPECT_EQ(store->getInt("Vehicleown", 0), 1);
    EXPECT_TRUE(toasts().empty());

    // 200 for the next one: not enough.
    ASSERT_TRUE(button(slotPath(2, "Unlock")).click());
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->child(0)->getBehaviour<Text>()->text, "金币不足");
    EXPECT_EQ(toasts()[0], object("Canvas").children().back().get()) << "drawn over everything";
    EXPECT_EQ(CoinManager::Balance(), 130);
    EXPECT_FALSE(store->hasKey("儿童摩托unlocked"));
    EXPECT_EQ(store->getInt("Vehicleown", 0), 1);
    EXPECT_TRUE(object(slotPath(2, "Unlock")).activeSelf());

    // A second toast within 0.7 s: both up, the newer on top; each goes 0.7 s after it came.
    run(0.4);
    ASSERT_TRUE(button(slotPath(2, "Unlock")).click());
    ASSERT_EQ(toasts().size(), 2u);
    EXPECT_EQ(toasts()[1], object("Canvas").children().back().get());
    run(0.35);
    EXPECT_EQ(toasts().size(), 1u);
    run(0.4);
    EXPECT_TRUE(toasts().empty());

    // Picking the bought vehicle closes the shop and rides it; the badge now counts nothing.
    ASSERT_TRUE(button(slotPath(1, "Select")).click());
    EXPECT_TRUE(PlayerControlManager::Instance->isVehicles);
    EXPECT_EQ(VehiclesManager::Instance->indexVehicles, 0);
    run(0.4);
    EXPECT_FALSE(object(kPanel).activeSelf());
    EXPECT_FALSE(object("Canvas/ControlPanel/VehicleButton/Badge").activeSelf());
}

TEST_F(VehicleShop, AToastShownWhileTheGameStandsStillWaitsForTimeToRun) {
    boot();
    engine.findFirst<TIP>()->ShowMessage("金币不足");
    engine.time().timeScale = 0;
    BadLogic::pause = true;
    run(2);
    EXPECT_EQ(toasts().size(), 1u);
    engine.time().timeScale = 1;
    BadLogic::pause = false;
    run(0.75);
    EXPECT_TRUE(toasts().empty());
}

// Page 2's fourth slot asks for three videos. Only a watched video counts; the count is the page's.
struct VideoCase {
    AdsAnswer ads;
    std::vector<std::string> labels;
    int unlocked;
};

class VehicleShopVideos : public VehicleShop, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VehicleShopVideos, ThreeOnAPageUnlockOneOfItsVehiclesWhenWatched) {
    const VideoCase& c = GetParam();
    boot(c.ads);
    openShop();
    EXPECT_EQ(label(pagePath(2, "Vedio/Label")).text, "0 / 3");
    EXPECT_EQ(label(pagePath(2, "Coin/Label")).text, "600");
    for (const std::string& want : c.labels) {
        ASSERT_TRUE(button(pagePath(2, "Vedio")).click());
        run(0.1);
        EXPECT_EQ(label(pagePath(2, "Vedio/Label")).text, want);
        if (c.ads != AdsAnswer::Complete) run(10.5);  // a video not watched holds the next one back
    }
    EXPECT_EQ(4 - lockedOnPage(2), c.unlocked);
    EXPECT_EQ(store->getInt("Vehicleown", 0), c.unlocked);
    EXPECT_EQ(store->getInt("VedioKey2", 0), 0);
    EXPECT_FALSE(store->hasKey("VedioKey1"));
    EXPECT_FALSE(store->hasKey("VedioKey3"));
}

INSTANTIATE_TEST_SUITE_P(Answers, VehicleShopVideos,
                         ::testing::Values(VideoCase{AdsAnswer::Complete, {"1 / 3", "2 / 3", "0 / 3"}, 1},
                                           VideoCase{AdsAnswer::Close, {"0 / 3", "0 / 3", "0 / 3"}, 0},
                                           VideoCase{AdsAnswer::Fail, {"0 / 3", "0 / 3", "0 / 3"}, 0}),
                         [](const auto& row) { return std::string(adsAnswerName(row.param.ads)); });

TEST_F(VehicleShop, VideoCountsBelongToTheirPageAndAreKept) {
    boot();
    openShop();
    for (int page : {2, 2, 3}) {
        ASSERT_TRUE(button(pagePath(page, "Vedio")).click());
        run(0.1);
    }
    EXPECT_EQ(store->getInt("VedioKey2", 0), 2);
    EXPECT_EQ(store->getInt("VedioKey3", 0), 1);
    EXPECT_EQ(lockedOnPage(2), 4) << "two of three videos unlock nothing";
    store->save();

    // The next round scene reads the counts back.
    engine.loadSceneNow("Main");
    engine.frame(kFrame);
    openShop();
    EXPECT_EQ(label(pagePath(2, "Vedio/Label")).text, "2 / 3");
    EXPECT_EQ(label(pagePath(3, "Vedio/Label")).text, "1 / 4");
}

// The page's coin button draws a locked slot of its page and charges that slot's own price; a page
// with nothing left to draw ignores it. Page 1 never draws its on-foot slot.
TEST_F(VehicleShop, ThePagesRandomDrawAlwaysEndsOnALockedSlot) {
    struct Case {
        int page;
        std::vector<int> unlockedSlots;
        int expectUnlocked;  // the slot the draw must end on; -1 for none
    };
    const Case cases[] = {
        {1, {1, 2, 3}, -1},
        {1, {1, 3}, 2},
        {2, {4, 5, 6}, 7},
        {2, {5, 6, 7}, 4},
        {3, {8, 9, 10, 11}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " unlocked " + std::to_string(c.unlockedSlots.size()));
        store->deleteAll();
        giveCoins(100000);
        boot();
        for (int s : c.unlockedSlots) shop().slot(s)->unlocked(true);
        openShop();
        for (int seed = 1; seed <= 3; ++seed) {
            engine.random().seed(seed);
            ASSERT_TRUE(button(pagePath(c.page, "Coin")).click());
        }
        int spent = c.expectUnlocked < 0 ? 0 : shop().slot(c.expectUnlocked)->price;
        EXPECT_EQ(CoinManager::Balance(), 100000 - spent);
        if (c.expectUnlocked >= 0) {
            EXPECT_TRUE(shop().slot(c.expectUnlocked)->unlocked());
        }
        EXPECT_EQ(lockedOnPage(c.page), 0) << "one click was enough, the rest found nothing";
        // The slot drawn, and only it, shows that it was the one unlocked.
        for (int s = (c.page - 1) * 4; s < c.page * 4; ++s)
            EXPECT_EQ(object(slotPath(s, "Celebrate")).activeSelf(), s == c.expectUnlocked) << "slot " << s;
    }
}

TEST_F(VehicleShop, TheBadgeCountsLockedVehiclesTheBalanceCanBuy) {
    struct Case {
        int coins;
        std::vector<int> unlockedSlots;
        int badge;  // 0: hidden
    };
    const Case cases[] = {
        {119, {}, 0},
        {120, {}, 1},
        {300, {}, 3},
        {300, {1, 3}, 1},
        {100000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0},
        {100000, {}, 11},
    };
    boot();
    GUIManager& gui = *GUIManager::Instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        for (int s = 1; s <= 11; ++s) shop().slot(s)->unlocked(false);
        for (int s : c.unlockedSlots) shop().slot(s)->unlocked(true);
        holdCoins(c.coins);
        gui.UpdateStatusVehicle();
        EXPECT_EQ(shop().CheckStatus(), c.badge);
        EXPECT_EQ(object("Canvas/ControlPanel/VehicleButton/Badge").activeSelf(), c.badge > 0);
        if (c.badge > 0) {
            EXPECT_EQ(label("Canvas/ControlPanel/VehicleButton/Badge/Count").text, std::to_string(c.badge));
        }
    }
}

TEST_F(VehicleShop, CountingTheBadgeCostsNoAllocation) {
    // The badge is counted a real second after the scene starts, which may be mid-flight.
    if (!AllocationProbe::available()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
    giveCoins(300);
    boot();
    AllocationProbe probe;
    GUIManager::Instance->UpdateStatusVehicle();
    EXPECT_EQ(probe.count(), 0u);
}

TEST_F(VehicleShop, TheBadgeComesOneRealSecondAfterTheSceneStartsEvenHalted) {
    giveCoins(300);
    boot();
    engine.time().timeScale = 0;
    BadLogic::pause = true;
    run(0.9);
    EXPECT_FALSE(object("Canvas/ControlPanel/VehicleButton/Badge").activeSelf());
    run(0.2);
    EXPECT_TRUE(object("Canvas/ControlPanel/VehicleButton/Badge").activeSelf());
    EXPECT_EQ(label("Canvas/ControlPanel/VehicleButton/Badge/Count").text, "3");
}

TEST_F(VehicleShop, TheOnFootSlotIsUnlockedFromTheStartAndRidesOnFoot) {
    boot();
    EXPECT_EQ(store->getInt("unlocked", 0), 1);
    openShop();
    EXPECT_EQ(label(slotPath(0, "Name")).text, "无");
    EXPECT_FALSE(object(slotPath(0, "Unlock")).activeSelf());
    EXPECT_EQ(label(slotPath(5, "Name")).text, "吉普SUV");

    // A locked vehicle can be picked in code (the trial does); then the on-foot slot again.
    shop().slot(5)->SelectVehicle();
    EXPECT_TRUE(PlayerControlManager::Instance->isVehicles);
    EXPECT_EQ(VehiclesManager::Instance->indexVehicles, 4);
    EXPECT_FALSE(store->hasKey("吉普SUVunlocked"));
    run(0.5);
    openShop();
    ASSERT_TRUE(button(slotPath(0, "Select")).click());
    EXPECT_FALSE(PlayerControlManager::Instance->isVehicles);
    engine.frame(kFrame);
    EXPECT_TRUE(PlayerControlManager::Instance->playerMovement);
    EXPECT_FALSE(PlayerControlManager::Instance->vehiclesMovement);
}

// The in-round reset button and the end panel's retry both go back on foot, with one reset.
TEST_F(VehicleShop, ResetAndRetryGoBackOnFootWithOneFreshFigure) {
    for (const char* way : {"ResetButton", "Retry"}) {
        SCOPED_TRACE(way);
        boot();
        shop().slot(6)->SelectVehicle();
        engine.frame(kFrame);
        ASSERT_TRUE(PlayerControlManager::Instance->vehiclesMovement);
        launchAtFullPower();
        run(0.5);
        if (std::string(way) == "Retry") {
            GUIManager::Instance->OnEndGame();
            engine.frame(kFrame);
        }
        ASSERT_EQ(onFootFigures(), 0);
        ASSERT_TRUE(button(std::string(way) == "Retry" ? "Canvas/EndPanel/Card/Retry" : "Canvas/ResetButton").click());
        EXPECT_EQ(onFootFigures(), 1) << "a second reset would have made one more, already going";
        engine.frame(kFrame);
        EXPECT_FALSE(PlayerControlManager::Instance->isVehicles);
        EXPECT_TRUE(PlayerControlManager::Instance->playerMovement);
        EXPECT_FALSE(PlayerControlManager::Instance->vehiclesMovement);

        // Picking the on-foot slot with the shop closed leaves nothing behind to close it again.
        openShop();
        run(0.5);
        EXPECT_TRUE(object(kPanel).activeInHierarchy()) << "the shop stays open";
    }
}

TEST(PageViewRules, PagePositionsAndTheNearestPageWithTiesToTheLower) {
    EXPECT_EQ(PageView::pagePositions(2880, 960, 3), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(PageView::pagePositions(1920, 960, 2), (std::vector<float>{0, 1}));
    EXPECT_EQ(PageView::pagePositions(3840, 960, 4), (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));
    const std::vector<float> pages{0, 0.5f, 1};
    const struct {
        float p;
        int page;
    } cases[] = {{0, 0}, {0.24f, 0}, {0.25f, 0}, {0.26f, 1}, {0.75f, 1}, {0.76f, 2}, {1, 2}};
    for (const auto& c : cases) EXPECT_EQ(PageView::nearestPage(pages, c.p), c.page) << c.p;
}

TEST_F(VehicleShop, AReleasedDragIsCarriedOnAndGlidesToTheNearestPage) {
    boot();
    openShop();
    PageView& view = *object("Canvas/VehicleShop/Panel/Card/Pages").getBehaviour<PageView>();
    ScrollView& scroll = *view.rect;
    view.sensitivity = 1;
    scroll.setHorizontalNormalizedPosition(0.2f);
    view.OnBeginDrag();
    scroll.setHorizontalNormalizedPosition(0.3f);
    view.OnEndDrag();  // carried on to 0.4: page 2 (0.5) is nearest
    EXPECT_EQ(view.currentPageIndex, 1);
    EXPECT_FLOAT_EQ(view.targethorizontal, 0.5f);
    run(0.3);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.5f, 1e-3);
    EXPECT_TRUE(view.stopMove);

    LogCapture log;
    view.pageTo(3);
    EXPECT_TRUE(log.contains("页码不存在"));
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.5f, 1e-3);
    ASSERT_TRUE(button("Canvas/VehicleShop/Panel/Card/Page3").click());
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1);
    EXPECT_EQ(view.currentPageIndex, 2);
}

// The player's own drag, through the UI's pointer routing: it starts on a slot's unlock button,
// which then does not click, and the released page glides on to the next one.
TEST_F(VehicleShop, APointerDragAcrossAPageTurnsItWithoutBuyingASlot) {
    giveCoins(1000);
    boot();
    session.installPresentation(PresentationOptions{});
    openShop();
    PageView& view = *object("Canvas/VehicleShop/Panel/Card/Pages").getBehaviour<PageView>();
    Input& input = engine.input();
    input.setPointer({1000, 428});  // slot 3's unlock button (canvas pixels from the top left)
    input.pointerPress();
    engine.frame(kFrame);
    for (float x = 960; x >= 700; x -= 40) {
        input.setPointer({x, 428});
        engine.frame(kFrame);
    }
    input.pointerRelease();
    engine.frame(kFrame);
    EXPECT_EQ(view.currentPageIndex, 1) << "300 pixels and the carry-on reach past the middle";
    run(0.4);
    EXPECT_NEAR(view.rect->horizontalNormalizedPosition(), 0.5f, 1e-3);
    EXPECT_FALSE(store->hasKey("病床unlocked")) << "the drag bought nothing";
    EXPECT_EQ(CoinManager::Balance(), 1000);
}

}  // namespace
}  // namespace cc::test
