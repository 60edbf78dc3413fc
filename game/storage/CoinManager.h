#pragma once
#include "game/storage/CounterEvent.h"

/// The coin balance and its one owner: every coin earned or spent anywhere in the game goes
/// through Add or Spend, which hold the balance within the integer range (a sum near the top stops
/// there instead of wrapping to a debt), store it under "COIN", save the whole store and then raise
/// BalanceChanged, which the coin labels listen to. Between loads (home screen and round HUD
/// creation) the balance here is the authority and "COIN" its saved copy.
class CoinManager {
public:
    /// Raised with the new balance after each Add, Spend and StartWith; not by a load.
    static inline CounterEvent BalanceChanged;

    /// The current balance; 0 until loaded.
    static int Balance() { return coin; }
    /// Loads the balance from "COIN" (0 when absent). Does not save or announce.
    static void GetCoin();
    /// Whether a coin label follows the balance now (the round's HUD does; the home screen's
    /// labels read it each frame). The event's own empty handler does not count.
    static bool Shown() { return BalanceChanged.handlerCount() > 1; }
    /// True when the balance covers the price. Changes nothing.
    static bool CheckBuy(int price);
    /// Credits `amount`, keeps the balance and announces it. The save takes every write made
    /// before it in the same operation with it (a counted payout, a first-run flag).
    static void Add(int amount);
    /// Takes `price` from the balance, kept and announced as by Add; a purchase writes what it
    /// unlocked first, so the unlock and the price are saved together. The caller has checked
    /// CheckBuy.
    static void Spend(int price);
    /// A fresh install's balance, kept and announced as by Add.
    static void StartWith(int balance);
    /// a + b held within the integer range.
    static int saturatingSum(int a, int b);
    /// The balance back to 0 and nobody listening, as when the game starts (between test worlds).
    static void Reset();

    CoinManager() = delete;

private:
    /// Stores `balance` under "COIN", saves the whole store and announces the balance.
    static void UpCoin(int balance);
    /// `sum` held within the integer range.
    static int withinRange(long long sum);

    static inline int coin = 0;
};
