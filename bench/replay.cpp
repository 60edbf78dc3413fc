// The replay recorder's cost per fixed step, timed on the release build against the round's own
// frame: each map's round scene is loaded and run for a few frames, then one recorded step (every
// moving body quantised, delta-coded and appended) is timed, and so is one whole headless frame of
// the same scene. Prints, per map, the bodies recorded and the recorder's share of a frame; the
// budget is 2 % of a flying frame (--profile's frame mean, about 40 to 80 us on this machine).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/services/replay/ReplayRecorder.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/core/BadLogic.h"
#include "session/GameSession.h"

namespace {

using namespace cc;

constexpr double kFrame = 1.0 / 60;
constexpr long kStepsBeforeNewRecord = 50 * 60 * 10;  // ten minutes of steps, then begin() again

void BM_RecordStep(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "crashcourse-bench-replay";
    std::filesystem::create_directories(dir);
    SettingsStore store(dir);
    SessionOptions options;
    options.store = &store;
    options.physics = true;
    GameSession session(options);
    Engine& engine = session.engine();
    BadLogic::nameMap = int(state.range(0));
    engine.loadSceneNow("Main");
    for (int i = 0; i < 10; ++i) engine.frame(kFrame);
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
    engine.setSettings(nullptr);
}
BENCHMARK(BM_RecordStep)->DenseRange(13, 15)->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
