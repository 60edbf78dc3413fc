// The seven achievement rows of a round end, at the bounds of their ranges, and what is reported.
#include <gtest/gtest.h>

#include "../storage/StoreFixture.h"
#include "engine/services/achievements/AchievementService.h"
#include "game/scoring/RoundEndAchievements.h"
#include "game/storage/DataManager.h"
#include "support/HeldCoins.h"

namespace cc::test {
namespace {

using Numbers = std::vector<int>;

// Picks one field of RoundEndProgress through a pointer to member, so a single loop can drive all
// seven rows.
struct RowCase {
    int RoundEndProgress::*value;
    int at;
    Numbers reported;
};

TEST(RoundEndAchievementsTest, EachRowAtTheBoundsOfItsRanges) {
    using P = RoundEndProgress;
    // Each row reports only the step its value falls in, not the steps below it: a bestScore of
    // 1000000 gives 16 alone, without 14 and 15. The missions ranges do not join up: 3 and 4
    // report 3, 5 and 9 report nothing, and 10 reports 4.
    const RowCase cases[] = {
        {&P::intAds, 0, {}}, {&P::intAds, 1, {1}}, {&P::intAds, 1000, {1}}, {&P::intAds, -1, {}},

        {&P::missions, 0, {}}, {&P::missions, 1, {2}}, {&P::missions, 2, {2}}, {&P::missions, 3, {3}},
        {&P::missions, 4, {3}}, {&P::missions, 5, {}}, {&P::missions, 9, {}}, {&P::missions, 10, {4}},

        {&P::maps, 4, {}}, {&P::maps, 5, {5}}, {&P::maps, 9, {5}}, {&P::maps, 10, {6}}, {&P::maps, 14, {6}},
        {&P::maps, 15, {7}},

        {&P::vehicles, 4, {}}, {&P::vehicles, 5, {8}}, {&P::vehicles, 6, {8}}, {&P::vehicles, 7, {9}},
        {&P::vehicles, 10, {9}}, {&P::vehicles, 11, {10}},

        {&P::x2Coins, 9, {}}, {&P::x2Coins, 10, {11}}, {&P::x2Coins, 19, {11}}, {&P::x2Coins, 20, {12}},
        {&P::x2Coins, 49, {12}}, {&P::x2Coins, 50, {13}},

        {&P::bestScore, 9999, {}}, {&P::bestScore, 10000, {14}}, {&P::bestScore, 99999, {14}},
        {&P::bestScore, 100000, {15}}, {&P::bestScore, 999999, {15}}, {&P::bestScore, 1000000, {16}},

        {&P::storedCoin, 4999, {}}, {&P::storedCoin, 5000, {17}}, {&P::storedCoin, 49999, {17}},
        {&P::storedCoin, 50000, {18}}, {&P::storedCoin, 249999, {18}}, {&P::storedCoin, 250000, {19}},
    };
    for (const RowCase& c : cases) {
        // A default progress reports nothing, so whatever comes back is due to the one field set
        // next.
        RoundEndProgress p;
        p.*c.value = c.at;
        EXPECT_EQ(RoundEndAchievements::numbersFor(p), c.reported) << "value " << c.at;
    }
}

// Every field is at or above its row's top step, so each row gives its last number, in row order.
// The values fill the fields by position, so reordering the struct's members would change what
// this tests.
TEST(RoundEndAchievementsTest, RowsReportInOrderOnePerRow) {
    RoundEndProgress p{3, 12, 20, 11, 60, 2000000, 300000};
    EXPECT_EQ(RoundEndAchievements::numbersFor(p), (Numbers{1, 4, 7, 10, 13, 16, 19}));
    EXPECT_EQ(RoundEndAchievements::numbersFor(RoundEndProgress{}), Numbers{});
}

// Stands in for the platform's service and keeps each report as "id@percent". Entry n of its
// catalog has the id "id" followed by n, so achievement 3 shows up as id3.
class RecordingService : public AchievementService {
public:
    RecordingService() {
        std::vector<AchievementEntry> entries;
        for (int i = 1; i <= 19; ++i) entries.push_back({"id" + std::to_string(i), ""});
        catalog_ = AchievementCatalog(std::move(entries));
    }
    // Answers at once, inside the call, and with a failure.
    void reportProgress(const std::string& id, double percent, Completion done) override {
        reports.push_back(id + "@" + std::to_string(int(percent)));
        done(false);  // the game ignores the answer
    }
    const AchievementCatalog& catalog() const override { return catalog_; }
    std::vector<std::string> reports;

private:
    AchievementCatalog catalog_;
};

class RoundEndReportTest : public StoreFixture {};

// Three missions give 3, five maps give 5 and a best of 100000 on map 2 gives 15. The stored 4999
// is one short of the coin row's first step; reading the held 90000 instead would add id18.
TEST_F(RoundEndReportTest, ReportsWhatTheCountersAndTheStoredValuesReachOnTheCurrentMap) {
    RecordingService service;
    engine.setAchievements(&service);
    auto& data = make<DataManager>("DataManager");
    engine.frame(0.02);
    data.AddMissions(3);
    data.AddMaps(5);
    BadLogic::nameMap = 2;
    store->setInt("2BESTSCORE", 100000);
    store->setInt("0BESTSCORE", 5);  // another map's best does not count
    holdCoins(90000);
    store->setInt("COIN", 4999);  // the row reads the stored balance, not the one held

    RoundEndAchievements::report();
    EXPECT_EQ(service.reports, (std::vector<std::string>{"id3@100", "id5@100", "id15@100"}));
    // The engine still points to the local service, so it is detached before the service goes out
    // of scope.
    engine.setAchievements(nullptr);
}

// The stored 5000 coins reach a step of the coin row, so report has something to send even though
// no service is there to take it. Without a DataManager the counters read as 0.
TEST_F(RoundEndReportTest, WithoutAServiceOrADataManagerNothingBreaks) {
    store->setInt("COIN", 5000);
    EXPECT_EQ(RoundEndAchievements::gather().storedCoin, 5000);
    EXPECT_EQ(RoundEndAchievements::gather().missions, 0);
    RoundEndAchievements::report();
}

}  // namespace
}  // namespace cc::test
