#pragma once
// --verify-replay FILE: plays the replay's round again on this build from its inputs (map, vehicle,
// pose, launch ratio, seed, frame rate; headless, in a data folder of its own), records it, and
// prints {"event":"verify_replay","result":"exact",...} or "diverged" with the first step where
// the two differ. Exit status: 0 exact, 4 diverged, 2 for a file refused or a round that cannot
// be played again (played by hand), 3 when the round did not end.
#include <functional>

#include "app/Options.h"
#include "engine/services/replay/ReplayRecord.h"

/// Plays a round with the options given and returns its exit status, its record in `recorded`.
using RecordedRound = std::function<int(const Options& options, cc::ReplayRecord& recorded)>;

int verifyReplay(const Options& options, const RecordedRound& playRound);
