#pragma once
// The achievement reports at the end of a scored round: seven rows, each testing one progress value
// against its ranges (inclusive bounds, first matching range wins, at most one achievement per row).
// Every row is evaluated at every round end, so an achievement already reached is reported again
// while its range holds. The end-of-round sequence of the HUD calls report() once per scored round.
#include <vector>

/// The values the rows test, as they stand when the round ends.
struct RoundEndProgress {
    int intAds = 0;      // DataManager.IntAds
    int missions = 0;    // DataManager.Missions
    int maps = 0;        // DataManager.Maps
    int vehicles = 0;    // DataManager.Vehicle
    int x2Coins = 0;     // DataManager.X2Coins
    int bestScore = 0;   // stored best score of the current map (already holding this round's best)
    int storedCoin = 0;  // stored "COIN" (already holding this round's coins)
};

class RoundEndAchievements {
public:
    /// Numbers (1 to 19) of the achievements the rows report for these values, in row order.
    static std::vector<int> numbersFor(const RoundEndProgress& progress);

    /// The values from the live DataManager (0s without one), the current map's best-score key and
    /// "COIN" of the settings store (0s without one).
    static RoundEndProgress gather();

    /// Sets each reported achievement's progress to 100 through the engine's achievements service,
    /// using its configured identifier; the answers are ignored. Nothing happens without a service.
    static void report();

    RoundEndAchievements() = delete;
};
