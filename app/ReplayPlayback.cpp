/*
 * Walks a replay from its first step to its last and prints the stored round_end line only once
 * every step is through, so a ReplayError leaves stdout empty.
 */
#include "app/ReplayPlayback.h"

#include <cstdio>

#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayFrames.h"

using namespace cc;

int playReplayHeadless(const Options& options) {
    try {
        const ReplayRecord record = loadReplay(options.replay);
        ReplayFrames frames(record);
        for (uint32_t step = 0; step < frames.stepCount(); ++step) frames.at(step);
        std::printf("%s\n", record.roundEnd.c_str());
        std::fflush(stdout);
        return 0;
    } catch (const ReplayError& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 2;
    }
}
