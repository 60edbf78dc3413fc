// A shared clip's cost on the release build, as the replay viewer's share dialog makes it: 3 s of
// the round (map 0, recorded by the game binary beside the benchmarks) at 640x360, made by a
// ClipShareJob on its worker, which saves the record and has the binary draw it in a process of
// its own, then moves the clip into its folder. The budget: less wall time than the clip lasts, on
// one core (taskset -c 0 bench/run share), and under 100 MB in the drawing process; `ratio` is wall
// time over the clip's length, `child_peak_mb` the drawing process's peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/services/clip/ClipEncoder.h"
#include "engine/services/clip/ClipTimeline.h"
#include "engine/services/replay/ReplayFile.h"
#include "game/share/ClipShareJob.h"

namespace {

using namespace cc;

std::filesystem::path scratch() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "crashcourse-bench-share";
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path gameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "crashcourse";
}

const ReplayRecord& recordedRound() {
    static const ReplayRecord record = [] {
        const std::filesystem::path replay = scratch() / "round.ccreplay";
        std::string command(1, '\'');
        command += gameBinary().string() + "'";
        command += " --headless --launch 1 --seed 1 --data-dir '" + (scratch() / "data").string() + "'";
        command += " --save-replay '" + replay.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("could not record a round");
        return loadReplay(replay);
    }();
    return record;
}

void BM_Share(benchmark::State& state, const char* extension) {
    const ReplayRecord& record = recordedRound();
    ClipShareRequest request;
    request.record = record;
    request.order.span = {0, 3, 1};
    request.order.extension = extension;
    request.folder = scratch() / "clips";
    request.name = "bench";
    request.renderer = {gameBinary().string()};
    double wallSeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(request.folder);
        const auto start = std::chrono::steady_clock::now();
        ClipShareJob job(request);
        while (job.state() == ClipShareJob::State::Running) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (job.state() != ClipShareJob::State::Done) state.SkipWithError(job.error().c_str());
    }
    ReplayFrames frames(record);
    const double clipSeconds = double(clipSteps(frames, record, request.order.span).size()) / kClipFps;
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["clip_s"] = clipSeconds;
    state.counters["ratio"] = wallSeconds / double(state.iterations()) / clipSeconds;
    state.counters["child_peak_mb"] = double(children.ru_maxrss) / 1024;
}
BENCHMARK_CAPTURE(BM_Share, gif, ".gif")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_Share, webp, ".webp")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
