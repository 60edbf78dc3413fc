// A clip's cost on the release build: a round of map 0 is recorded by the game binary beside the
// benchmarks (--launch 1 --seed 1 --save-replay), then 3 s of clip (75 frames at 640x360, from the
// round's first 3 s) are drawn off screen and written as a GIF and as a WebP, the way --clip does.
// The budget: less wall time than the clip lasts, on one core (taskset -c 0 bench/run clip), and
// under 100 MB of memory; `ratio` is wall time over the clip's length, `peak_mb` the process's peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/ClipRenderer.h"
#include "engine/services/clip/ClipEncoder.h"
#include "engine/services/clip/ClipTimeline.h"
#include "engine/services/replay/ReplayFile.h"

namespace {

using namespace cc;

constexpr size_t kClipFrames = 3 * kClipFps;

std::filesystem::path scratch() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "crashcourse-bench-clip";
    std::filesystem::create_directories(dir);
    return dir;
}

/// The round, recorded once per run by the game binary built beside the benchmarks.
const ReplayRecord& recordedRound() {
    static const ReplayRecord record = [] {
        const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "crashcourse";
        const std::filesystem::path replay = scratch() / "round.ccreplay";
        std::string command(1, '\'');
        command += game.string() + "'";
        command += " --headless --launch 1 --seed 1 --data-dir '" + (scratch() / "data").string() + "'";
        command += " --save-replay '" + replay.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("could not record a round with " + game.string());
        return loadReplay(replay);
    }();
    return record;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

void BM_Clip(benchmark::State& state, const char* file) {
    const ReplayRecord& record = recordedRound();
    const std::filesystem::path out = scratch() / file;
    size_t frames = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ClipRenderer renderer(record, ClipLook{});
        std::vector<uint32_t> steps = clipSteps(renderer.frames(), record, {0, 4, 1});
        steps.resize(std::min(steps.size(), kClipFrames));
        renderer.write(out, steps);
        frames = steps.size();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double clipSeconds = double(frames) / kClipFps;
    state.counters["frames"] = double(frames);
    state.counters["ratio"] = wallSeconds / double(state.iterations()) / clipSeconds;
    state.counters["peak_mb"] = peakMegabytes();
    state.counters["kb"] = double(std::filesystem::file_size(out)) / 1024;
}
BENCHMARK_CAPTURE(BM_Clip, gif, "clip.gif")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_Clip, webp, "clip.webp")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
