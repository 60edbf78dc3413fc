// The coin video offers: free coins and the end panel's doubling pay only for a video watched to
// the end, the offer asked for last decides what a completion pays, and the free-coins panel pays
// 200 without a video.
#include "../scoring/HudFixture.h"

#include <gmock/gmock.h>

#include "engine/scene/Log.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/ScriptedHost.h"
#include "game/bridge/AdsMgr.h"
#include "game/rewards/AdBtns.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

// Sets up a scene with a scripted host, asks for a rewarded video through AdBtns or the end panel,
// then sends the host's answer by hand and reads the result. What a completion pays is checked in
// the balance, the stored coins, the doubling counter and the HUD labels. The component pointers
// are null until boot() has run, so each test calls it first. It leaves 500 coins in hand, and
// expected balances build on that amount.
class AdBtnsTest : public HudFixture {
protected:
    void boot(bool withHud = true) {
        HostOptions o;
        o.host = HostKind::Scripted;
        host = session.installHost(o).backendAs<ScriptedHost>();
        make<DataManager>("DataManager");
        ads = &make<AdsMgr>("SDKManager");
        buildHud(withHud);
        freeCoinsPanel = &engine.createObject("FreeCoins");
        btns = &make<AdBtns>("AdBtns");
        btns->FreeCoins = freeCoinsPanel;
        // The base of the sums below: a payout of 1000 must read 1500, the flat 200 must read 700.
        holdCoins(500);
        engine.frame(1.0 / 60);
    }
    /// The host answers the rewarded video as a player would have watched it.
    void videoEnds(const char* how) {
        // "complete" sends two messages, the completion and then the close, while "close" sends
        // the close alone and "fail" only the failure. Any other word would count as an early
        // close.
        if (std::string(how) == "complete") host->send("onAdComplete", R"({"type":"RewardVideo","param":"101"})");
        if (std::string(how) != "fail") host->send("onAdClose", R"({"param":"101"})");
        if (std::string(how) == "fail") host->send("onAdFailed", R"({"param":"101"})");
        engine.frame(1.0 / 60);
    }
    // The fallback of -1 tells a coin count that was never stored from a stored zero.
    int storedCoins() const { return store->getInt(StoredKeys::COIN, -1); }
    // Goes up by one with a free-coins payout too, not just with the end panel's doubling. Needs
    // the DataManager that boot() makes.
    int doublings() const { return DataManager::Instance->X2Coins(); }

    ScriptedHost* host = nullptr;
    AdsMgr* ads = nullptr;
    AdBtns* btns = nullptr;
    GameObject* freeCoinsPanel = nullptr;
};

// One way a video can end: `outcome` is the word handed to videoEnds(), `name` becomes the suffix
// of the test's name, and the two numbers are increases, not totals.
struct OfferCase {
    const char* name;
    const char* outcome;
    int coinsAdded;
    int doublingsAdded;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class AdBtnsFreeCoins : public AdBtnsTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(AdBtnsFreeCoins, PayOnlyForAVideoWatchedToTheEnd) {
    boot();
    // Kept because an unpaid video must leave the label as it was, whatever it showed, rather than
    // at a fixed text.
    const std::string labelBefore = coins->text;
    btns->FreeCoinsByVedio();
    // The offer is named at the request, before the host has answered anything.
    EXPECT_EQ(AdBtns::ClickType, "FreeCoinsByVedio");
    EXPECT_EQ(host->callsTo("showWaterFallRewardAd").size(), 1u);
    videoEnds(GetParam().outcome);
    EXPECT_EQ(CoinManager::Balance(), 500 + GetParam().coinsAdded);
    EXPECT_EQ(storedCoins(), 500 + GetParam().coinsAdded);
    EXPECT_EQ(doublings(), GetParam().doublingsAdded);
    EXPECT_EQ(coins->text, GetParam().coinsAdded ? std::to_string(CoinManager::Balance()) : labelBefore);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdBtnsFreeCoins,
                         testing::Values(OfferCase{"watched", "complete", 1000, 1},
                                         OfferCase{"closedEarly", "close", 0, 0},
                                         OfferCase{"noAd", "fail", 0, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(AdBtnsTest, ADoublingVideoPaysThroughTheEndPanel) {
    boot();
    endGame->SetScore({"37", "a", "b", "c", "d", "e"});
    endGame->SHOW();
    run(0.6);  // the show animation plays before the player can tap
    endGame->DoubleCoinCall();
    // This call asks for the video itself, as the refusal test below relies on. The request after
    // it names the same offer again, and the single completion must still pay once: 2 × 37 = 74,
    // with one doubling counted.
    btns->TwoCoinsByVedio();
    videoEnds("complete");
    EXPECT_EQ(CoinManager::Balance(), 500 + 74);
    EXPECT_EQ(lastEarn->text, "37");
    EXPECT_EQ(doubled->text, "74");
    EXPECT_EQ(doublings(), 1);
}

TEST_F(AdBtnsTest, TheOfferAskedForLastDecidesWhatACompletionPays) {
    boot();
    endGame->SetScore({"37", "a", "b", "c", "d", "e"});
    btns->TwoCoinsByVedio();
    btns->FreeCoinsByVedio();  // refused by the open request, but it names the offer
    EXPECT_EQ(host->callsTo("showWaterFallRewardAd").size(), 1u);
    videoEnds("complete");
    EXPECT_EQ(CoinManager::Balance(), 500 + 1000);
    EXPECT_EQ(doubled->text, "") << "the doubling was not paid";
}

TEST_F(AdBtnsTest, ARefusedDoublingKeepsItsButtonAndTellsThePlayer) {
    boot();
    endGame->SetScore({"37", "a", "b", "c", "d", "e"});
    endGame->SHOW();
    run(0.6);
    btns->FreeCoinsByVedio();
    videoEnds("close");  // closed early: no video can start until the cooldown is over
    endGame->DoubleCoinCall();
    EXPECT_TRUE(doubleButton->gameObject().activeSelf());
    EXPECT_TRUE(doubleButton->usable());
    EXPECT_THAT(host->callsTo("showToast"),
                testing::ElementsAre(HostCall{"showToast", {std::string("视频暂时无法播放，请稍后再试")}}));
    // The one call is the free-coins video that was closed early; the refused doubling never
    // reached the host.
    EXPECT_EQ(host->callsTo("showWaterFallRewardAd").size(), 1u);

    engine.time().timeScale = 1;
    // Long enough to outlast the cooldown, so the same tap now goes through, and only then does
    // the button disappear.
    run(10.5);
    endGame->DoubleCoinCall();
    EXPECT_FALSE(doubleButton->gameObject().activeSelf());
    videoEnds("complete");
    EXPECT_EQ(CoinManager::Balance(), 500 + 74);
}

TEST_F(AdBtnsTest, ADoublingWithNoEndPanelPaysNothing) {
    boot();
    // Removed at once rather than at the end of a frame, so the completion finds no panel to take
    // the earning from.
    engine.destroyImmediate(&endGame->gameObject());
    btns->TwoCoinsByVedio();
    // Capturing starts after the request, so the message has to come from the completion.
    LogCapture log;
    videoEnds("complete");
    EXPECT_EQ(CoinManager::Balance(), 500);
    EXPECT_TRUE(log.contains("no end panel"));
}

TEST_F(AdBtnsTest, TheFreeCoinsPanelPaysTwoHundredWithoutAVideoAndGoes) {
    boot();
    // Drops the calls made while booting, so the empty list further down speaks for the payout
    // alone.
    host->clearCalls();
    btns->GetFreeCoins();
    EXPECT_EQ(CoinManager::Balance(), 700);
    EXPECT_EQ(storedCoins(), 700);
    EXPECT_EQ(doublings(), 1);
    EXPECT_FALSE(freeCoinsPanel->activeSelf());
    EXPECT_TRUE(host->calls().empty());
    // GetFreeCoins has just hidden the panel; it is shown again so that GetFreeCoinsOff has
    // something to hide. Closing this way must add nothing to the 700.
    freeCoinsPanel->setActive(true);
    btns->GetFreeCoinsOff();
    EXPECT_FALSE(freeCoinsPanel->activeSelf());
    EXPECT_EQ(CoinManager::Balance(), 700);
}

TEST_F(AdBtnsTest, OnTheHomeScreenThePayoutStillCountsWithoutAHud) {
    boot(false);
    LogCapture log;
    // Calls the payout directly. Without a GUIManager the label cannot be updated and a message is
    // logged, but the balance and the counter must have changed all the same.
    btns->SetCoins(1000);
    EXPECT_EQ(CoinManager::Balance(), 1500);
    EXPECT_EQ(doublings(), 1);
    EXPECT_TRUE(log.contains("null at column no GUIManager"));
}

TEST_F(AdBtnsTest, AVideoThatCompletesAfterTheSceneWentStillPays) {
    boot();
    btns->FreeCoinsByVedio();
    // The component that asked is gone while its video is still open, so the payout must not
    // depend on that object being alive.
    engine.destroyImmediate(&btns->gameObject());
    videoEnds("complete");
    EXPECT_EQ(CoinManager::Balance(), 1500);
}

}  // namespace
}  // namespace cc::test
