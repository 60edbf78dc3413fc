#include "game/scoring/RoundEndAchievements.h"

#include <climits>

#include "engine/scene/Engine.h"
#include "engine/services/SettingsStore.h"
#include "engine/services/achievements/AchievementService.h"
#include "game/core/BadLogic.h"
#include "game/storage/DataManager.h"
#include "game/storage/StoredKeys.h"

namespace {

struct Range {
    int low, high;  // inclusive
    int achievement;
};

constexpr int kOpen = INT_MAX;

struct Row {
    int RoundEndProgress::*value;
    std::vector<Range> ranges;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {&RoundEndProgress::intAds, {{1, kOpen, 1}}},
        {&RoundEndProgress::missions, {{1, 2, 2}, {3, 4, 3}, {10, kOpen, 4}}},
        {&RoundEndProgress::maps, {{5, 9, 5}, {10, 14, 6}, {15, kOpen, 7}}},
        {&RoundEndProgress::vehicles, {{5, 6, 8}, {7, 10, 9}, {11, kOpen, 10}}},
        {&RoundEndProgress::x2Coins, {{10, 19, 11}, {20, 49, 12}, {50, kOpen, 13}}},
        {&RoundEndProgress::bestScore, {{10000, 99999, 14}, {100000, 999999, 15}, {1000000, kOpen, 16}}},
        {&RoundEndProgress::storedCoin, {{5000, 49999, 17}, {50000, 249999, 18}, {250000, kOpen, 19}}},
    };
    return table;
}

}  // namespace

std::vector<int> RoundEndAchievements::numbersFor(const RoundEndProgress& progress) {
    std::vector<int> numbers;
    for (const Row& row : rows()) {
        int v = progress.*row.value;
        for (const Range& r : row.ranges) {
            if (v >= r.low && v <= r.high) {
                numbers.push_back(r.achievement);
                break;
            }
        }
    }
    return numbers;
}

RoundEndProgress RoundEndAchievements::gather() {
    RoundEndProgress p;
    if (DataManager* data = DataManager::Instance.get()) {
        p.intAds = data->IntAds();
        p.missions = data->Missions();
        p.maps = data->Maps();
        p.vehicles = data->Vehicle();
        p.x2Coins = data->X2Coins();
    }
    if (cc::SettingsStore* store = StoredKeys::store()) {
        p.bestScore = store->getInt(StoredKeys::bestScoreKey(BadLogic::nameMap), 0);
        p.storedCoin = store->getInt(StoredKeys::COIN, 0);
    }
    return p;
}

void RoundEndAchievements::report() {
    if (!cc::Engine::exists()) return;
    cc::AchievementService* service = cc::Engine::current().achievements();
    if (!service) return;
    for (int number : numbersFor(gather()))
        service->reportProgress(service->catalog().identifier(number), 100.0, [](bool) {});
}
