#pragma once
// What a game session is assembled from: plain values, so the binary, the tests, the benchmarks
// and the fuzz targets put the game together the same way and differ only in these.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Presentation.h"
#include "engine/services/clock/Clock.h"
#include "engine/services/host/HostOptions.h"

namespace cc {
class SettingsStore;
}

struct SessionOptions {
    /// The engine runs headless: round lines go to stdout and nothing is drawn or heard.
    bool headless = true;
    /// Where the content is read from; empty for the engine's own content folder.
    std::string contentDir;
    /// Seed of the engine's random source; none keeps the engine's default.
    std::optional<uint64_t> seed;
    /// An open store the caller keeps (it must outlive the session)...
    cc::SettingsStore* store = nullptr;
    /// ...or, without one, the data folder the session opens its store and achievements in. With
    /// neither the engine has no store.
    std::optional<std::filesystem::path> dataDir;
    /// The day the daily tasks and the prize wheel count as today; none follows the clock.
    std::optional<cc::CalendarDate> date;
    /// The physics world joins the engine before the other services, so no body is ever the first
    /// one made mid-frame; without it the world joins when something first needs one.
    bool physics = false;
    /// Installs the host bridge with these options.
    std::optional<cc::HostOptions> host;
    /// Installs the renderer and the UI with these options (after the host bridge, so a host
    /// dialog takes the pointer first).
    std::optional<cc::PresentationOptions> presentation;
    /// Opens the window the presentation draws into and names it in the options. Called after the
    /// store is open and while the sprites are being read.
    std::function<void(cc::PresentationOptions&)> openWindow;
    /// Installs the audio system (silent when headless).
    bool audio = false;
    /// The game records every round it plays (RoundRecording), for the end panel's replay and the
    /// saved replays.
    bool recordRounds = false;
};
