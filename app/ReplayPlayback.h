#pragma once
// --replay FILE --headless: plays a replay back from its record alone, never simulating: walks every
// recorded step (each one decoded and checked) and prints the round_end line the round printed.
// Returns the exit status: 0, or 2 for a file that is refused (the reason on stderr).
#include "app/Options.h"

int playReplayHeadless(const Options& options);
