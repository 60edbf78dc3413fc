#pragma once
// The way from the end panel to the replay viewer: the viewer, when the game has one, provides a
// player that plays the round just recorded from a moment on, slowed down. The crash report's
// replay button shows only while one is provided.
#include <functional>
#include <utility>

class MomentReplay {
public:
    /// Plays the recorded round from `fromSeconds` (game seconds after the release) at `speed`
    /// (1 = as it happened).
    using Player = std::function<void(float fromSeconds, float speed)>;

    /// Makes `player` the one the replay button uses; an empty one withdraws it.
    static void provide(Player player) { player_ = std::move(player); }
    static bool available() { return bool(player_); }
    /// Asks the provided player, if any, for the replay.
    static void playFrom(float fromSeconds, float speed) {
        if (player_) player_(fromSeconds, speed);
    }

    MomentReplay() = delete;

private:
    static inline Player player_;
};
