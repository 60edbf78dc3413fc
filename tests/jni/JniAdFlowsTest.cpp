// The game's coin videos played through the JNI host with the Java stand-in ad network, whose
// answers come the way real networks send them: at once, from a worker thread, late, twice, in
// reverse order, or never. A video pays once when watched to the end and nothing otherwise; an
// answer that arrives after its request's panel is gone is handled as under the desktop host.
#include <gtest/gtest.h>

#include <memory>

#include "AdNetworkStandIn.h"
#include "engine/scene/Log.h"
#include "engine/services/host/HostBridge.h"
#include "game/bridge/AdsMgr.h"
#include "game/rewards/AdBtns.h"
#include "game/scoring/HudFixture.h"
#include "game/storage/DataManager.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

class JniAdFlowsTest : public HudFixture {
protected:
    /// The game's end panel, ad buttons and host gateway, with the JNI host and a stand-in
    /// answering `answer` with `timing`.
    void boot(const char* answer, const char* timing) {
        HostOptions o;
        o.host = HostKind::Jni;
        session.installHost(o);
        standIn = std::make_unique<AdNetworkStandIn>("desktop", answer, timing);
        make<DataManager>("DataManager");
        make<AdsMgr>("SDKManager");
        buildHud();
        btns = &make<AdBtns>("AdBtns");
        btns->FreeCoins = &engine.createObject("FreeCoins");
        holdCoins(500);
        engine.frame(1.0 / 60);
        endGame->SetScore({"37", "a", "b", "c", "d", "e"});
        endGame->SHOW();
        run(0.6);  // the show animation plays before the player can tap
    }
    /// Lets the stand-in's answers arrive, however it sends them, and the game take them.
    void answersArrive(const char* timing) {
        if (std::string(timing) == "worker") standIn->drain();
        if (std::string(timing) == "late") standIn->deliverHeld();
        run(0.1);
    }
    int doublings() const { return DataManager::Instance->X2Coins(); }

    std::unique_ptr<AdNetworkStandIn> standIn;
    AdBtns* btns = nullptr;
};

struct FlowCase {
    const char* answer;
    const char* timing;
    bool pays;
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.answer << ", " << c.timing; }

class JniCoinVideos : public JniAdFlowsTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(JniCoinVideos, AFreeCoinsVideoPaysOnceWhenWatched) {
    const FlowCase& c = GetParam();
    boot(c.answer, c.timing);
    for (int video = 1; video <= 2; ++video) {
        SCOPED_TRACE(video);
        btns->FreeCoinsByVedio();
        answersArrive(c.timing);
        EXPECT_EQ(CoinManager::Balance(), 500 + (c.pays ? 1000 * video : 0));
        EXPECT_EQ(reopened()->getInt("COIN", 500), CoinManager::Balance());
        EXPECT_EQ(doublings(), c.pays ? video : 0);
        run(10.5);  // a video that never ended lets the next be asked for after its cooldown
    }
}

TEST_P(JniCoinVideos, TheDoubleCoinVideoPaysTheDoublingOnce) {
    const FlowCase& c = GetParam();
    boot(c.answer, c.timing);
    endGame->DoubleCoinCall();
    btns->TwoCoinsByVedio();
    answersArrive(c.timing);
    run(1.0);
    EXPECT_EQ(CoinManager::Balance(), 500 + (c.pays ? 74 : 0));
    EXPECT_EQ(reopened()->getInt("COIN", 500), CoinManager::Balance());
    EXPECT_EQ(doubled->text, c.pays ? "74" : "");
    EXPECT_EQ(doublings(), c.pays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Networks, JniCoinVideos,
                         testing::Values(FlowCase{"complete", "at-once", true}, FlowCase{"complete", "worker", true},
                                         FlowCase{"complete", "late", true}, FlowCase{"complete", "twice", true},
                                         FlowCase{"complete", "out-of-order", true},
                                         FlowCase{"complete", "never", false}, FlowCase{"close", "worker", false},
                                         FlowCase{"close", "twice", false}, FlowCase{"fail", "at-once", false}),
                         [](const testing::TestParamInfo<FlowCase>& row) {
                             std::string name = std::string(row.param.answer) + "_" + row.param.timing;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(JniAdFlowsTest, ALateAnswerAfterItsPanelWentIsHandledAsUnderTheDesktopHost) {
    boot("complete", "late");
    btns->TwoCoinsByVedio();
    engine.destroyImmediate(&endGame->gameObject());
    LogCapture log;
    answersArrive("late");
    EXPECT_EQ(CoinManager::Balance(), 500) << "a doubling with no end panel pays nothing";
    EXPECT_TRUE(log.contains("no end panel"));

    run(10.5);
    btns->FreeCoinsByVedio();
    engine.destroyImmediate(&btns->gameObject());
    answersArrive("late");
    EXPECT_EQ(CoinManager::Balance(), 1500) << "free coins are paid after their button went";
}

}  // namespace
}  // namespace cc::test
