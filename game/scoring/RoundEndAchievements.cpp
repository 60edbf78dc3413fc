/*
 * Turns the progress at a round's end into achievement reports. gather() collects the values from
 * the data manager and the settings store, eachReached() tests them against the table, and
 * report() sends the matches to the service. numbersFor() runs the same table walk without the
 * service, so both give the same achievements for the same values.
 */
#include "game/scoring/RoundEndAchievements.h"

#include <array>
#include <climits>

#include "engine/scene/Engine.h"
#include "engine/services/achievements/AchievementService.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"

namespace {

struct Range {
    int low, high;  // inclusive
    int achievement;
};

// Upper bound of a row's last range; as the largest int, it lets the inclusive test accept any
// value from low upwards.
constexpr int kOpen = INT_MAX;

// Up to three ranges a row; the rest of a row's room is left empty.
struct Row {
    // A pointer to member, so one loop can read a different progress field for each row.
    int RoundEndProgress::*value;
    std::array<Range, 3> ranges;
};

// A plain table in the program's data, so the round's end reads it without building anything.
constexpr Row kRows[] = {
    {&RoundEndProgress::intAds, {{{1, kOpen, 1}}}},
    {&RoundEndProgress::missions, {{{1, 2, 2}, {3, 4, 3}, {10, kOpen, 4}}}},
    {&RoundEndProgress::maps, {{{5, 9, 5}, {10, 14, 6}, {15, kOpen, 7}}}},
    {&RoundEndProgress::vehicles, {{{5, 6, 8}, {7, 10, 9}, {11, kOpen, 10}}}},
    {&RoundEndProgress::x2Coins, {{{10, 19, 11}, {20, 49, 12}, {50, kOpen, 13}}}},
    {&RoundEndProgress::bestScore, {{{10000, 99999, 14}, {100000, 999999, 15}, {1000000, kOpen, 16}}}},
    {&RoundEndProgress::storedCoin, {{{5000, 49999, 17}, {50000, 249999, 18}, {250000, kOpen, 19}}}},
};

// Calls `use` with each achievement the progress has reached, one a row at most, in table order.
template <class F>
void eachReached(const RoundEndProgress& progress, F&& use) {
    for (const Row& row : kRows) {
        int v = progress.*row.value;
        for (const Range& r : row.ranges) {
            // Unfilled slots are all zeros and would match a value of 0, so achievement 0 marks
            // them as empty. With 7 vehicles, the range 5 to 6 fails and 7 to 10 gives achievement
            // 9.
            if (r.achievement != 0 && v >= r.low && v <= r.high) {
                use(r.achievement);
                break;
            }
        }
    }
}

}  // namespace

std::vector<int> RoundEndAchievements::numbersFor(const RoundEndProgress& progress) {
    std::vector<int> numbers;
    eachReached(progress, [&](int number) { numbers.push_back(number); });
    return numbers;
}

RoundEndProgress RoundEndAchievements::gather() {
    // Fields start at 0 and stay so when their source is absent, which reaches none of the ranges,
    // as the lowest bound is 1.
    RoundEndProgress p;
    withManager(DataManager::Instance, [&](const DataManager& data) {
        p.intAds = data.IntAds();
        p.missions = data.Missions();
        p.maps = data.Maps();
        p.vehicles = data.Vehicle();
        p.x2Coins = data.X2Coins();
    });
    if (cc::SettingsStore* store = StoredKeys::store()) {
        p.bestScore = store->getInt(StoredKeys::bestScoreKey(BadLogic::nameMap), 0);
        p.storedCoin = store->getInt(StoredKeys::COIN, 0);
    }
    return p;
}

void RoundEndAchievements::report() {
    // Engine::current() is asked for after this check, so a call without an engine simply returns.
    if (!cc::Engine::exists()) return;
    cc::AchievementService* service = cc::Engine::current().achievements();
    if (!service) return;
    eachReached(gather(), [service](int number) {
        service->reportProgress(service->catalog().identifier(number), 100.0, [](bool) {});
    });
}
