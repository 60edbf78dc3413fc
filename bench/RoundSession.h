#pragma once
// The headless game the benchmarks that play the round scene start: physics on, no window, the
// settings kept in a scratch folder of the benchmark's own under the temporary directory.
#include <filesystem>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/core/BadLogic.h"
#include "session/GameSession.h"

namespace bench {

class RoundSession {
public:
    explicit RoundSession(const std::string& folder) : store_(scratchFolder(folder)), session_(optionsFor(store_)) {}
    ~RoundSession() { engine().setSettings(nullptr); }
    RoundSession(const RoundSession&) = delete;
    RoundSession& operator=(const RoundSession&) = delete;

    cc::Engine& engine() { return session_.engine(); }

    /// Loads the round scene on `map` and plays `frames` frames of `frameSeconds` in it.
    void openRound(int map, int frames = 0, double frameSeconds = 1.0 / 60) {
        BadLogic::nameMap = map;
        engine().loadSceneNow("Main");
        for (int i = 0; i < frames; ++i) engine().frame(frameSeconds);
    }

private:
    static std::filesystem::path scratchFolder(const std::string& folder) {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        return dir;
    }
    static SessionOptions optionsFor(cc::SettingsStore& store) {
        SessionOptions options;
        options.store = &store;
        options.physics = true;
        return options;
    }

    cc::SettingsStore store_;
    GameSession session_;
};

}  // namespace bench
