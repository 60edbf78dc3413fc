// The prize wheel: the draw follows the prize odds, a spin turns ten full turns and stops with the
// drawn sector under the pointer, the first spin of a day is free and the others need a watched
// video, and the spins refill only when the panel is created on a new day.
#include "RewardsFixture.h"

#include <cmath>

#include "engine/scene/Log.h"
#include "game/rewards/Dial.h"

namespace cc::test {
namespace {

const std::string kCard = "Canvas/Dial/Panel/Card/";
const std::string kPop = "Canvas/Dial/Panel/RewardPanel";

class DialTest : public RewardsFixture {
protected:
    Dial& open() {
        dial = place("rewards/Dial").getBehaviour<Dial>();
        dial->DialActive(true);
        engine.frame(kFrame);
        return *dial;
    }
    float wheelAngle() const { return at(kCard + "Wheel").transform().localRotation(); }
    int coins() const { return store->getInt("COIN"); }
    /// Which of the free button, the video button and the "no spins left" label show.
    std::string controls() const {
        std::string out;
        if (shown(kCard + "Controls/Free")) out += "free ";
        if (shown(kCard + "Controls/Video")) out += "video ";
        if (shown(kCard + "Controls/TimeOut")) out += "timeOut ";
        return out;
    }

    Dial* dial = nullptr;
};

TEST(DialDraw, EachDrawFallsInItsSector) {
    const std::pair<int, int> cases[] = {{1, 1},  {5, 1},  {6, 2},  {15, 2}, {16, 3}, {25, 3},
                                         {26, 4}, {45, 4}, {46, 5}, {70, 5}, {71, 6}, {100, 6}};
    for (auto [draw, sector] : cases) EXPECT_EQ(Dial::sectorOfDraw(draw), sector) << draw;
}

TEST_F(DialTest, AThousandSeededDrawsFollowTheOdds) {
    open();
    engine.random().seed(20260314);
    const double odds[6] = {0.05, 0.10, 0.10, 0.20, 0.25, 0.30};
    int counts[7] = {};
    const int n = 1000;
    for (int i = 0; i < n; ++i) {
        int k = dial->GetGift();
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 6);
        ++counts[k];
    }
    for (int k = 1; k <= 6; ++k) {
        double expected = n * odds[k - 1];
        double sd = std::sqrt(n * odds[k - 1] * (1 - odds[k - 1]));
        EXPECT_NEAR(counts[k], expected, 4 * sd) << "sector " << k;
    }
}

TEST_F(DialTest, TheButtonsFollowTheSpinsLeft) {
    open();
    const std::pair<int, const char*> cases[] = {{4, "free "}, {3, "video "}, {2, "video "}, {1, "video "},
                                                 {0, "timeOut "}, {5, "video "}};
    for (auto [spins, want] : cases) {
        dial->setDayTime(spins);
        EXPECT_EQ(controls(), want) << spins << " spins left";
    }
}

TEST_F(DialTest, TheFreeSpinStopsOnTheDrawnSectorAndPaysIt) {
    open();
    EXPECT_EQ(store->getInt("dayTimeKey"), 4) << "the first creation of the day fills the spins";
    EXPECT_EQ(store->getString("newDayKey"), "2026/3/14");
    EXPECT_EQ(controls(), "free ");
    engine.random().seed(3);
    int drawn = Dial::sectorOfDraw(Random(3).range(1, 101));
    engine.time().timeScale = 0.001f;  // a home screen frozen in slow motion
    ASSERT_TRUE(click(kCard + "Controls/Free"));
    EXPECT_FALSE(shown(kCard + "Close")) << "no closing mid-spin";
    run(1.5);
    float midway = wheelAngle();
    EXPECT_LT(midway, -360.0f * 5) << "out-quad: more than half the turns in the first half";
    click(kCard + "Controls/Free");  // a second press during the spin
    run(1.6);
    EXPECT_EQ(wheelAngle(), -float(3600 + 60 * drawn));
    EXPECT_EQ(dial->curRotNumb, drawn);
    const int prizes[6] = {888, 666, 400, 300, 200, 100};
    EXPECT_EQ(coins(), prizes[drawn - 1]) << "one spin paid once";
    EXPECT_EQ(textAt(kPop + "/Card/Message"),
              "恭喜获得 <color=#FF3C3CFF>" + std::to_string(prizes[drawn - 1]) + "</color> 金币");
    EXPECT_TRUE(shown(kPop));
    EXPECT_FALSE(shown(kCard + "Controls"));
    EXPECT_TRUE(shown(kCard + "Close"));
    EXPECT_EQ(store->getInt("dayTimeKey"), 3);
    const auto onDisk = reopened();  // what a game killed right after the prize would find
    EXPECT_EQ(onDisk->getInt("COIN"), prizes[drawn - 1]);
    EXPECT_EQ(onDisk->getInt("dayTimeKey"), 3) << "the prize was saved without the spin it used";
    engine.time().timeScale = 1;

    click(kPop + "/Card/Max5");
    videoEnds("complete");
    EXPECT_EQ(coins(), 5 * prizes[drawn - 1]);
    EXPECT_FALSE(shown(kPop));
    EXPECT_FALSE(shown(kCard + "Controls")) << "only the pop-up's close brings the controls back";
}

TEST_F(DialTest, FurtherSpinsNeedAWatchedVideoUntilNoneAreLeft) {
    open();
    dial->setDayTime(2);
    click(kCard + "Controls/Video");
    videoEnds("close");
    run(3.5);
    EXPECT_EQ(store->getInt("dayTimeKey"), 2) << "a closed video starts no spin";
    EXPECT_EQ(coins(), 0);
    for (int left = 1; left >= 0; --left) {
        run(11);  // the video cooldown
        click(kCard + "Controls/Video");
        videoEnds("complete");
        run(3.5);
        EXPECT_EQ(store->getInt("dayTimeKey"), left);
        click(kPop + "/Card/CloseReward");
    }
    EXPECT_EQ(controls(), "timeOut ");
    LogCapture log;
    int before = coins();
    dial->Rotate();  // a spin video that completes after the last spin
    run(3.5);
    EXPECT_TRUE(log.contains("今日次数已用完"));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(store->getInt("dayTimeKey"), 0);
}

TEST_F(DialTest, SpinsRefillOnlyWhenThePanelIsCreatedOnANewDay) {
    open();
    dial->setDayTime(1);
    setDate("2026/3/15");
    dial->DialActive(false);
    dial->DialActive(true);
    EXPECT_EQ(store->getInt("dayTimeKey"), 1) << "a panel left open across midnight keeps its count";
    engine.destroyImmediate(&dial->gameObject());
    open();
    EXPECT_EQ(store->getInt("dayTimeKey"), 4);
    EXPECT_EQ(store->getString("newDayKey"), "2026/3/15");

    store->setString("newDayKey", "15.3.2026");  // damaged or of another format
    engine.destroyImmediate(&dial->gameObject());
    dial = place("rewards/Dial").getBehaviour<Dial>();
    EXPECT_EQ(store->getString("newDayKey"), "2026/3/15");
}

TEST_F(DialTest, OpeningAndClosingToggleOnlyThePanelChild) {
    open();
    EXPECT_TRUE(shown("Canvas/Dial/Panel"));
    click(kCard + "Close");
    EXPECT_FALSE(shown("Canvas/Dial/Panel"));
    EXPECT_TRUE(dial->gameObject().activeSelf());
}

}  // namespace
}  // namespace cc::test
