// The windowed frame on a machine without a GPU: a 1280x720 window drawn by Mesa's software GL
// driver (llvmpipe), a round launched at full power and timed mid-flight on maps 0, 5 and 13. A
// frame's cost is the CPU time of the whole process (the driver's rasterising threads included)
// per frame drawn and shown, next to the budget that lets 60 frames a second fit on two cores.
// Without a display it runs itself again under xvfb-run.
//
//   bench/run render [--repeat R] [--frames N] [--maps 0,5,13]
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlWindow.h"
#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "session/GameSession.h"

namespace {

using namespace cc;

constexpr double kFrame = 1.0 / 60;
constexpr double kBudgetMs = 8.0;  // 60 frames a second on two cores, half of each frame's time
constexpr double kFlightSecondsBeforeTiming = 1.0;

struct Settings {
    int repeat = 5;
    int frames = 120;
    std::vector<int> maps{0, 5, 13};
};

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct FrameCost {
    double cpuMs = 0, wallMs = 0;
};

class RenderBench {
public:
    explicit RenderBench(const std::filesystem::path& dir) : store_(dir), session_(optionsFor(store_, window_)) {}
    ~RenderBench() { session_.engine().setSettings(nullptr); }

    /// Loads the round on `map`, launches it at full power, lets it fly a while, then times `frames`.
    FrameCost timeFlight(int map, int frames) {
        Engine& engine = session_.engine();
        BadLogic::nameMap = map;
        engine.loadSceneNow("Main");
        show(3);
        launchAtFullPower();
        show(int(kFlightSecondsBeforeTiming / kFrame));
        double cpu = processCpuSeconds(), wall = wallSeconds();
        show(frames);
        return {(processCpuSeconds() - cpu) * 1e3 / frames, (wallSeconds() - wall) * 1e3 / frames};
    }

private:
    static SessionOptions optionsFor(SettingsStore& store, SdlWindow& window) {
        SessionOptions o;
        o.headless = false;
        o.store = &store;
        o.physics = true;
        o.presentation = PresentationOptions{};
        o.presentation->headless = false;
        o.openWindow = [&window](PresentationOptions& p) {
            WindowOptions w;
            w.width = 1280;
            w.height = 720;
            w.vsync = false;
            w.pauseWhenUnfocused = false;  // SDL picks its GL driver, as it does for the game
            window.open(w);
            p.window = &window;
        };
        return o;
    }

    void show(int frames) {
        for (int i = 0; i < frames; ++i) {
            window_.pollEvents(session_.engine().input());
            session_.engine().frame(kFrame);
            window_.present();
        }
    }

    void launchAtFullPower() {
        PlayerControlManager* control = PlayerControlManager::Instance.get();
        GameObject* playObject = control ? control->btnPlay.get() : nullptr;
        Button* play = playObject ? playObject->getBehaviour<Button>() : nullptr;
        if (!play || !play->press()) throw std::runtime_error("the round scene has no play button to press");
        for (int i = 0; i < 600 && !(control->isUp && control->value >= 1.0f); ++i) show(1);
        play->release();
    }

    SdlWindow window_;  // outlives the session that draws into it
    SettingsStore store_;
    GameSession session_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::vector<int> parseMaps(const char* text) {
    std::vector<int> maps;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) maps.push_back(std::stoi(item));
    return maps;
}

Settings parseSettings(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--repeat")) s.repeat = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--frames")) s.frames = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--maps")) s.maps = parseMaps(argv[i + 1]);
        else throw std::invalid_argument(std::string("unknown flag ") + argv[i]);
    }
    return s;
}

/// Runs this benchmark again on a private X server of its own when there is no display.
void runUnderXvfbWithoutDisplay(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return;
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                            const_cast<char*>("-screen 0 1600x1200x24")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    std::perror("bench_render: no DISPLAY and xvfb-run cannot be started");
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) try {
    runUnderXvfbWithoutDisplay(argc, argv);
    Settings settings = parseSettings(argc, argv);
    // Mesa's software rasteriser, as on a machine without a GPU, whatever this one has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("crashcourse-bench-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::vector<FrameCost>> runs(settings.maps.size());
    {
        RenderBench bench(dir);
        // Runs of the maps alternate, so a busy machine slows every map alike.
        for (int r = 0; r < settings.repeat; ++r)
            for (size_t m = 0; m < settings.maps.size(); ++m)
                runs[m].push_back(bench.timeFlight(settings.maps[m], settings.frames));
    }
    std::filesystem::remove_all(dir);
    std::printf("windowed 1280x720 frame on the software GL driver, %d frames mid-flight, %d runs\n", settings.frames,
                settings.repeat);
    std::printf("%5s %12s %12s %12s %10s\n", "map", "cpu_ms", "cpu_max_ms", "wall_ms", "budget_ms");
    for (size_t m = 0; m < settings.maps.size(); ++m) {
        std::vector<double> cpu, wall;
        for (const FrameCost& c : runs[m]) cpu.push_back(c.cpuMs), wall.push_back(c.wallMs);
        std::printf("%5d %12.2f %12.2f %12.2f %10.1f%s\n", settings.maps[m], median(cpu),
                    *std::max_element(cpu.begin(), cpu.end()), median(wall), kBudgetMs,
                    median(cpu) <= kBudgetMs ? "" : "  over budget");
    }
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "bench_render: %s\n", e.what());
    return 1;
}
