// Scene changes as a player makes them, timed on the release build: loading the round scene with
// each map up to the end of its first frame (the widest, map 8, and the one with the most pieces,
// map 0, among them), and going back to the home screen up to the end of its first frame. The sprites and templates are read once before timing (a running game has
// them already); every load then builds its objects, bodies and course afresh. Prints the mean and
// the worst of each as the last lines; all stay under 150 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/RoundSession.h"

namespace {

using namespace cc;

constexpr int kMaps = 13;
constexpr double kFrame = 1.0 / 60;

struct Timings {
    std::vector<double> toRound, toHome;
    double worst = 0;
    int worstMap = -1;
};

Timings& timings() {
    static Timings t;
    return t;
}

double millisecondsOf(Engine& engine, const char* scene) {
    auto start = std::chrono::steady_clock::now();
    engine.loadSceneNow(scene);
    engine.frame(kFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_RoundAndBack(benchmark::State& state) {
    bench::RoundSession round("crashcourse-bench-scenes");
    Engine& engine = round.engine();
    millisecondsOf(engine, "Home");  // warm: the content files are read and cached
    for (int map = 0; map < kMaps; ++map) {
        BadLogic::nameMap = map;
        millisecondsOf(engine, "Main");
    }
    for (auto _ : state) {
        for (int map = 0; map < kMaps; ++map) {
            BadLogic::nameMap = map;
            double ms = millisecondsOf(engine, "Main");
            timings().toRound.push_back(ms);
            if (ms > timings().worst) {
                timings().worst = ms;
                timings().worstMap = map;
            }
            timings().toHome.push_back(millisecondsOf(engine, "Home"));
        }
    }
}
BENCHMARK(BM_RoundAndBack)->Iterations(5)->Unit(benchmark::kMillisecond);

void report(const char* what, const std::vector<double>& ms) {
    double sum = 0;
    for (double m : ms) sum += m;
    std::printf("%s: mean %.1f ms, worst %.1f ms over %zu loads (limit 150 ms)\n", what, sum / ms.size(),
                *std::max_element(ms.begin(), ms.end()), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    report("Main with each map to its first frame", timings().toRound);
    std::printf("slowest round scene: map %d\n", timings().worstMap);
    report("back to Home to its first frame", timings().toHome);
    return 0;
}
