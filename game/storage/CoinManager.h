#pragma once

/// The process-wide coin balance. Code anywhere changes `coin` directly and then calls UpCoin to
/// keep it; between loads (home screen and round HUD creation) the field is the authority and
/// "COIN" in the settings store its saved copy.
class CoinManager {
public:
    /// The current balance; 0 until loaded.
    static inline int coin = 0;

    /// Loads the balance from "COIN" (0 when absent). Does not save.
    static void GetCoin();
    /// Stores the balance under "COIN", then saves the whole store — so every write made before it
    /// in the same operation becomes durable with it.
    static void UpCoin();
    /// True when the balance covers the price. Changes nothing.
    static bool CheckBuy(int price);

    CoinManager() = delete;
};
