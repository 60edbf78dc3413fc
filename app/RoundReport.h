#pragma once
// The headless run's record of each scored round: one `round_end` JSON line on stdout, made of the
// figures the round told RoundEnded and a hash of the physics world's state at that moment.
// Heard from its construction to its destruction; a windowed run prints nothing unless it records
// the round (the replay keeps the line).
#include "game/scoring/RoundEnded.h"

namespace cc {
class Engine;
}

class RoundReport {
public:
    explicit RoundReport(cc::Engine& engine, bool alsoWindowed = false);
    ~RoundReport();
    RoundReport(const RoundReport&) = delete;
    RoundReport& operator=(const RoundReport&) = delete;

private:
    void print(const RoundFigures& figures) const;

    cc::Engine& engine_;
    bool alsoWindowed_;
    RoundEnded::Listener previous_;
};
