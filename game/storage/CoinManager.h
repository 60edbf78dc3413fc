#pragma once

/// The process-wide coin balance. Code anywhere changes `coin` (through Add, so that a balance
/// near the top of the integer range stops there instead of wrapping to a debt) and then calls UpCoin
/// to keep it; between loads (home screen and round HUD creation) the field is the authority and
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
    /// Adds `amount` (a price is a negative amount) to `coin`, held within the integer range.
    static void Add(int amount);
    /// a + b held within the integer range.
    static int saturatingSum(int a, int b);

    CoinManager() = delete;
};
