#pragma once
// Paying reward coins from the daily tasks, the prize wheel and the gift box: the balance is
// credited and saved first, then the scene's coin label (the round's HUD) is refreshed when there
// is one. A scene without it still gets the coins.
namespace cc {
class Engine;
}

void payRewardCoins(cc::Engine& engine, int value);
