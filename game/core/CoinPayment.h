#pragma once
// Paying coins. Every payer in the game — the round's end, a completed mission, the daily tasks,
// the prize wheel, the gift box and the video offers — credits the balance through payCoins, so a
// payment is credited, kept and shown the same way wherever it comes from.
namespace cc {
class Engine;
}

/// What a payment does besides crediting, saving and announcing the balance (CoinManager::Add; the
/// HUD's coin label listens). The defaults are the home screen's rewards: a chime, nothing counted, nothing logged.
struct CoinPayment {
    /// Plays the coin chime of the scene's SoundScript. The round's end and a completed mission
    /// pay without it.
    bool chime = true;
    /// Set for the payout of a video offer, which is counted once in DataManager's X2Coins (the
    /// round-end achievements read it). The text names the payout in the log line written when
    /// there is no DataManager to count it ("the payout", "the coin doubling").
    const char* countsAsVideoPayout = nullptr;
    /// Logs "null at column ..." for each of the coin label, the chime and the counter that has no
    /// object to go to. Off, they are skipped quietly: the home screen has no HUD, and its rewards
    /// do not expect one.
    bool reportMissing = false;
};

/// Pays `amount` coins through CoinManager::Add (held within the integer range, saved, announced
/// to the coin labels). A video payout is counted first, so the same save keeps the coins and the
/// count. Then the chime plays, as `how` says. A step whose object is missing is skipped and the
/// next one runs.
void payCoins(cc::Engine& engine, int amount, const CoinPayment& how);
