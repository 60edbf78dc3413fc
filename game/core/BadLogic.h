#pragma once

/// The global round flags. Process-wide values that live for the whole run (they survive scene
/// changes); the class is never used as an object.
struct BadLogic {
    /// Ejection force of a figure that does not configure its own; read when a figure is created.
    static inline float powerEject = 4000.0f;
    /// 0-based index of the chosen map; names the best-score key of the round.
    static inline int nameMap = 0;
    /// A launched round is under way: set on release of the play button, cleared when a round ends
    /// with a score and when the HUD is created. Meteors and arrows run only while it is set.
    static inline bool playing = false;
    /// The game is halted (pause panel or end screen, time scale 0). While it is set the slow-motion
    /// controllers leave the global time scale to whoever halted the game.
    static inline bool pause = false;

    BadLogic() = delete;
};
