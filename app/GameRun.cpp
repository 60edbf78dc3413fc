#include "app/GameRun.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/AllocationCounter.h"
#include "app/Profiler.h"
#include "app/ScriptRunner.h"
#include "engine/EngineTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/EventLine.h"
#include "engine/services/SettingsStore.h"
#include "game/GameTypes.h"

using namespace cc;

namespace {

const char* const kDefaultScene = "Home";
constexpr double kRoundTimeLimit = 180;  // frame-clock seconds a --launch run waits for its round to end

bool roundEventPrinted(size_t from) {
    const auto& events = EventLine::printed();
    for (size_t i = from; i < events.size(); ++i)
        if (events[i] == "round_end" || events[i] == "reset") return true;
    return false;
}

class Run {
public:
    explicit Run(const Options& o) : options_(o) {}

    int start() {
        std::filesystem::path dir = options_.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options_.dataDir);
        store_ = std::make_unique<SettingsStore>(dir, posixFileOps(), [](const std::string& l) { logWarning(l); });
        engine_.setHeadless(options_.headless);
        engine_.random().seed(options_.seed);
        engine_.setSettings(store_.get());
        registerEngineTypes(engine_.types());
        registerGameTypes(engine_.types());
        if (!options_.script.empty()) script_ = std::make_unique<ScriptRunner>(ScriptRunner::fromFile(options_.script));
        try {
            engine_.loadSceneNow(options_.scene.empty() ? kDefaultScene : options_.scene);
        } catch (const LoadError& e) {
            std::fprintf(stderr, "crashcourse: %s\n", e.what());
            return 1;
        }
        return loop();
    }

private:
    int loop() {
        const double dt = 1.0 / options_.fps;
        double elapsed = 0;
        double limit = options_.seconds ? *options_.seconds : (options_.launch && !script_ ? kRoundTimeLimit : -1);
        size_t eventsBefore = EventLine::printed().size();
        while (!engine_.quitRequested()) {
            if (script_ && !script_->step(engine_, dt)) break;
            profiledFrame(dt);
            elapsed += dt;
            if (options_.launch && !script_ && roundEventPrinted(eventsBefore)) break;
            if (limit >= 0 && elapsed >= limit - 1e-9) break;
        }
        if (options_.profile) profiler_.print(size_t(options_.fps) * 2);
        if (options_.launch && !script_ && !roundEventPrinted(eventsBefore)) {
            EventLine("timeout").print();
            return 3;
        }
        return 0;
    }

    void profiledFrame(double dt) {
        if (!options_.profile) {
            engine_.frame(dt);
            return;
        }
        PhysicsWorld* physics = engine_.system<PhysicsWorld>();
        PhysicsProfile before = physics ? physics->profile() : PhysicsProfile{};
        uint64_t allocationsBefore = allocationCount();
        auto start = std::chrono::steady_clock::now();
        engine_.frame(dt);
        FrameSample s;
        s.frameUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        s.allocations = allocationCount() - allocationsBefore;
        if (!physics) physics = engine_.system<PhysicsWorld>();
        if (physics) {
            const PhysicsProfile& after = physics->profile();
            s.physicsUs = (after.box2dSeconds - before.box2dSeconds) * 1e6;
            s.dispatchUs = (after.wrapperSeconds - before.wrapperSeconds + after.dispatchSeconds - before.dispatchSeconds) * 1e6;
        }
        s.renderUs = engine_.lastPhaseTimes().renderUs;
        s.behavioursUs = std::max(0.0, s.frameUs - s.physicsUs - s.dispatchUs - s.renderUs);
        profiler_.add(s);
    }

    const Options& options_;
    Engine engine_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ScriptRunner> script_;
    Profiler profiler_;
};

}  // namespace

int runGame(const Options& options) {
    setStderrLogLevel(LogLevel::Warning);
    try {
        Run run(options);
        return run.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 1;
    }
}
