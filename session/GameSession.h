#pragma once
// The one place the game is put together: an engine with the engine's and the game's types and the
// game's layers, its store, and the host bridge, presentation, audio and physics the options ask
// for. The binary, the tests, the benchmarks and the fuzz targets all start the game through it,
// and ending a session puts every process-wide value of the game back.
#include <memory>

#include "session/SessionOptions.h"

namespace cc {
class AchievementService;
class Engine;
class HostBridge;
class SettingsStore;
}  // namespace cc

class GameSession {
public:
    explicit GameSession(SessionOptions options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    cc::Engine& engine() { return *engine_; }
    /// The store the engine keeps its progress in; nullptr without one.
    cc::SettingsStore* store() const { return store_; }
    /// The installed host bridge; nullptr unless the options asked for one.
    cc::HostBridge* host() const { return host_; }
    /// Installs the host bridge now, for a session made without one (a test that picks its host
    /// per case); installing twice is a logic error.
    cc::HostBridge& installHost(const cc::HostOptions& options);
    /// Installs the renderer and the UI now, for a session made without them (a test that plays
    /// frames undrawn first, then draws its pictures).
    void installPresentation(const cc::PresentationOptions& options);
    /// Saves what the game changed since its last save (counters, unlocks by video, daily keys),
    /// as a phone game does when it is paused or closed.
    void saveUnsavedProgress();

private:
    void openStore(const SessionOptions& options);
    void registerTypes();
    void installServices(SessionOptions& options);

    std::unique_ptr<cc::Engine> engine_;
    std::unique_ptr<cc::SettingsStore> ownStore_;
    std::unique_ptr<cc::AchievementService> achievements_;
    cc::SettingsStore* store_ = nullptr;
    cc::HostBridge* host_ = nullptr;
};
