#pragma once
// The end of a scored round, told to whoever reports rounds (the headless binary prints it). The
// round tells it once its end panel is up, so a listener sees the scene as the player does.
#include <functional>

#include "game/scoring/RoundFigures.h"

class RoundEnded {
public:
    using Listener = std::function<void(const RoundFigures&)>;

    /// Makes `listener` hear every round's end from now on and returns the listener it replaces
    /// (empty for none). Pass the returned one back to put it in place again.
    static Listener listen(Listener listener);
    /// Tells the listener, if there is one, what the round that just ended counted.
    static void tell(const RoundFigures& figures);

    RoundEnded() = delete;

private:
    static inline Listener listener_;
};
