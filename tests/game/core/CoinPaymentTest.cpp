// Paying coins: the balance is credited within the integer range and saved before anything else
// (a video payout's count with it), the HUD's coin label follows it, and the chime, the count and
// the "null at column" lines come as the payer asks for them.
#include "../scoring/HudFixture.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Log.h"
#include "game/audio/SoundScript.h"
#include "game/core/CoinPayment.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

// Adds the sounds and the progress counters to the HUD fixture. Both pointers stay null until
// buildRound() is called, so chimes() may only be used after it.
class CoinPaymentTest : public HudFixture {
protected:
    /// The round scene as a payment finds it: the HUD, the effect sounds and the progress counters.
    void buildRound() {
        buildHud();
        data = &make<DataManager>("DataManager");
        GameObject& o = engine.createObject("Effects");
        // The object stays inactive until the players and the clip are filled in, so that
        // SoundScript does not become active with empty slots.
        o.setActive(false);
        sound = &o.addBehaviour<SoundScript>();
        // The order counts: chimes() reads index 2, the "breaks" player.
        for (const char* slot : {"hits", "bones", "breaks"})
            sound->ads.push_back(&engine.createObject(slot).addBehaviour<SoundPlayer>());
        sound->SuccesSound = AudioSystem::of(engine).clips().find("success");
        o.setActive(true);
    }
    // Counts the one-shots still sounding, not those ever started, so it has to be read before
    // time moves on.
    int chimes() const { return sound->ads[2]->oneShotsPlaying(); }
    // Reads through a reopened store, so a balance that was changed only in memory does not pass.
    // The default of -1 tells a missing key from a saved 0.
    int savedCoins() const { return reopened()->getInt(StoredKeys::COIN, -1); }
    // Keeps only lines that begin with the prefix: rfind with position 0 can match nowhere else.
    // Other log output therefore cannot disturb the checks.
    static std::vector<std::string> nullLines(const LogCapture& log) {
        std::vector<std::string> out;
        for (const std::string& line : log.lines())
            if (line.rfind("null at column ", 0) == 0) out.push_back(line);
        return out;
    }

    DataManager* data = nullptr;
    SoundScript* sound = nullptr;
};

// One way of paying, with the number of chimes and counted video payouts expected from it.
struct PayerCase {
    const char* name;
    CoinPayment how;
    int chimes;
    int videoPayouts;
};

// googletest finds this by its name and prints the case's name in messages instead of the struct's
// raw bytes.
void PrintTo(const PayerCase& c, std::ostream* os) { *os << c.name; }

class CoinPaymentPayers : public CoinPaymentTest, public testing::WithParamInterface<PayerCase> {};

TEST_P(CoinPaymentPayers, CreditSaveShowAndWhatThePayerAsksFor) {
    buildRound();
    // Lets the HUD and the other behaviours start before the payment.
    engine.frame(1.0 / 60);
    holdCoins(500);
    LogCapture log;
    payCoins(engine, 120, GetParam().how);
    EXPECT_EQ(CoinManager::Balance(), 620);
    EXPECT_EQ(savedCoins(), 620);
    EXPECT_EQ(coins->text, "620");
    EXPECT_EQ(chimes(), GetParam().chimes);
    EXPECT_EQ(data->X2Coins(), GetParam().videoPayouts);
    // The default of 0 also covers payers that count nothing and may never have written the key.
    EXPECT_EQ(reopened()->getInt(StoredKeys::x2Coin, 0), GetParam().videoPayouts) << "saved with the coins";
    EXPECT_THAT(nullLines(log), testing::IsEmpty());
}

// The empty options of homeReward still give one chime, so the chime is on unless a payer turns it
// off, while counting and reporting have to be asked for.
INSTANTIATE_TEST_SUITE_P(
    Payers, CoinPaymentPayers,
    testing::Values(PayerCase{"roundEnd", {.chime = false}, 0, 0}, PayerCase{"homeReward", {}, 1, 0},
                    PayerCase{"videoOffer", {.countsAsVideoPayout = "the payout", .reportMissing = true}, 1, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(CoinPaymentTest, WithNothingInTheSceneTheCoinsAreKeptAndOnlyAReportingPayerLogsTheGaps) {
    struct Case {
        const char* what;
        CoinPayment how;
        std::vector<std::string> lines;
    };
    // The expected lines also fix the order in which the gaps are met: the count, then the label,
    // then the chime.
    const Case cases[] = {
        {"a video offer",
         {.countsAsVideoPayout = "the coin doubling", .reportMissing = true},
         {"null at column no DataManager to count the coin doubling",
          "null at column no GUIManager in the scene to refresh the coin label",
          "null at column no SoundScript in the scene to play the coin chime"}},
        {"a home reward", {}, {}},
    };
    engine.frame(1.0 / 60);
    holdCoins(5);
    // Carried across the cases because the coins add up: 5 becomes 25 after the first payment and
    // 45 after the second.
    int balance = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        payCoins(engine, 20, c.how);
        balance += 20;
        EXPECT_EQ(CoinManager::Balance(), balance);
        EXPECT_EQ(savedCoins(), balance);
        EXPECT_EQ(nullLines(log), c.lines);
    }
}

TEST_F(CoinPaymentTest, APaymentNearTheTopOfTheRangeStopsThereInsteadOfTurningIntoADebt) {
    buildRound();
    engine.frame(1.0 / 60);
    // Only 5 coins of room are left, so adding 1000 in plain int arithmetic would overflow. The
    // credit stops at INT_MAX and the other 995 coins are dropped.
    holdCoins(INT_MAX - 5);
    payCoins(engine, 1000, {});
    EXPECT_EQ(CoinManager::Balance(), INT_MAX);
    EXPECT_EQ(savedCoins(), INT_MAX);
    EXPECT_EQ(coins->text, std::to_string(INT_MAX));
}

TEST_F(CoinPaymentTest, AHudThatHasNotStartedYetStillShowsThePayment) {
    buildHud();  // created this frame: its start, which fills GUIManager::Instance, has not run
    holdCoins(40);
    // No frame runs between building the HUD and paying, so the label has to be found without
    // GUIManager::Instance: 40 + 2 shows as 42.
    payCoins(engine, 2, {.chime = false});
    EXPECT_EQ(coins->text, "42");
}

}  // namespace
}  // namespace cc::test
