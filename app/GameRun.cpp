#include "app/GameRun.h"

#include <cstdio>
#include <memory>

#include "engine/EngineTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/SettingsStore.h"
#include "game/GameTypes.h"

using namespace cc;

namespace {

const char* const kDefaultScene = "Home";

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
        while (!engine_.quitRequested()) {
            engine_.frame(dt);
            elapsed += dt;
            if (options_.seconds && elapsed >= *options_.seconds - 1e-9) break;
        }
        return 0;
    }

    const Options& options_;
    Engine engine_;
    std::unique_ptr<SettingsStore> store_;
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
