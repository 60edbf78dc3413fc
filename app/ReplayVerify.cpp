/*
 * Plays a recorded round again from its inputs and compares the two records. verifyReplay loads
 * the file, gives the caller's playRound a fresh set of options and a scratch data folder, then
 * looks for the first step that differs and, failing that, for a different round_end line. The
 * outcome goes out both as one verify_replay line and as the exit status.
 */
#include "app/ReplayVerify.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/services/events/EventLine.h"
#include "engine/services/replay/ReplayBuild.h"
#include "engine/services/replay/ReplayDivergence.h"
#include "engine/services/replay/ReplayFile.h"

using namespace cc;

namespace {

// Starts from default Options, so no flag of the verifying run but its content folder reaches the
// round played again.
Options optionsToPlayAgain(const Options& options, const ReplayInputs& inputs, const std::filesystem::path& dataDir) {
    Options o;
    o.headless = true;
    o.contentDir = options.contentDir;
    o.dataDir = dataDir.string();
    o.map = inputs.map;
    o.vehicle = inputs.vehicle;
    o.pose = inputs.pose;
    o.launch = inputs.ratio;
    o.seed = inputs.seed;
    o.fps = inputs.fps;
    o.recordRound = true;
    return o;
}

/// A fresh data folder for the round played again, so that the player's saves neither change it
/// nor are changed by it; removed when it goes.
class ScratchDataDir {
public:
    // The process id keeps two verifying processes apart. Whatever an earlier process with the
    // same id left there is removed first, so the round starts without saves.
    ScratchDataDir()
        : path_(std::filesystem::temp_directory_path() / ("crashcourse-verify-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the program.
    ~ScratchDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

int verifyReplay(const Options& options, const RecordedRound& playRound) {
    ReplayRecord recorded;
    try {
        recorded = loadReplay(options.verifyReplay);
    } catch (const ReplayError& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 2;
    }
    if (recorded.inputs.ratio < 0) {
        std::fprintf(stderr,
                     "crashcourse: --verify-replay %s: the round was played by hand, so it cannot be played again "
                     "(only a round started with --launch can)\n",
                     options.verifyReplay.c_str());
        return 2;
    }
    // Lives until the function returns, so the folder is there throughout playRound and goes on
    // each return below.
    ScratchDataDir dataDir;
    ReplayRecord again;
    const int status = playRound(optionsToPlayAgain(options, recorded.inputs, dataDir.path()), again);
    if (status != 0) return status;
    std::optional<uint32_t> step = firstDivergentStep(recorded, again);
    // With 600 steps in the header, matching steps but different round_end lines report step 600.
    if (!step && recorded.roundEnd != again.roundEnd) step = recorded.header.steps;  // same picture, other figures
    EventLine line("verify_replay");
    line.field("result", step ? "diverged" : "exact");
    if (step) line.field("step", static_cast<long long>(*step));
    line.field("steps", static_cast<long long>(recorded.header.steps))
        .field("recordedBy", recorded.header.build)
        .field("build", replayBuildId());
    line.print();
    return step ? 4 : 0;
}
