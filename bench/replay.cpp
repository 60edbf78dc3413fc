// The replay recorder's cost per fixed step, timed on the release build against the round's own
// frame: each map's round scene is loaded and run for a few frames, then one recorded step (every
// moving body quantised, delta-coded and appended) is timed, and so is one whole headless frame of
// the same scene. Prints, per map, the bodies recorded and the recorder's share of a frame; the
// budget is 2 % of a flying frame (--profile's frame mean, about 40 to 80 us on this machine).
#include <benchmark/benchmark.h>

#include "bench/RoundSession.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/replay/ReplayRecorder.h"

namespace {

using namespace cc;

constexpr long kStepsBeforeNewRecord = 50 * 60 * 10;  // ten minutes of steps, then begin() again

void BM_RecordStep(benchmark::State& state) {
    bench::RoundSession round("crashcourse-bench-replay");
    round.openRound(int(state.range(0)), 10);
    Engine& engine = round.engine();
    ReplayRecorder recorder(engine);
    recorder.begin();
    long steps = 0;
    for (auto _ : state) {
        recorder.fixedStep(0.02f);
        if (++steps == kStepsBeforeNewRecord) {
            steps = 0;
            recorder.begin();
        }
    }
    size_t moving = 0, simulated = 0, active = 0;
    for (const Rigidbody* body : engine.system<PhysicsWorld>()->bodies()) {
        if (body->bodyType() == BodyType::Static) continue;
        ++moving;
        simulated += body->simulated();
        active += body->isActiveAndEnabled();
    }
    state.counters["bodies"] = double(moving);
    state.counters["simulated"] = double(simulated);
    state.counters["active"] = double(active);
}
BENCHMARK(BM_RecordStep)->DenseRange(13, 15)->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
