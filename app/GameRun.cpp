#include "app/GameRun.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/AllocationCounter.h"
#include "app/ClipExport.h"
#include "app/CourseProver.h"
#include "app/LaunchDriver.h"
#include "app/Profiler.h"
#include "app/ReplayCapture.h"
#include "app/ReplayPlayback.h"
#include "app/ReplayVerify.h"
#include "app/ReplayWatch.h"
#include "app/RoundReport.h"
#include "app/ScriptRunner.h"
#include "app/VehicleChoice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ContentDir.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/ProcessAge.h"
#include "engine/platform/WindowSettings.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/clock/Clock.h"
#include "engine/services/datadir/DataDir.h"
#include "engine/services/datadir/DataDirLock.h"
#include "engine/services/datadir/LogFile.h"
#include "engine/services/events/EventLine.h"
#include "engine/services/events/EventSink.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/ui/TextLanguage.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "game/courses/CourseFile.h"
#include "game/courses/CourseShelf.h"
#include "game/courses/PlayedCourse.h"
#include "game/menus/MapManager.h"
#include "game/settings/GameSettings.h"
#include "game/share/ShareRenderer.h"
#include "session/GameSession.h"

using namespace cc;

namespace {

// A run opens on the home screen; one that names what the round starts with (--map, --vehicle,
// --pose, --launch) goes straight to the round scene.
const char* const kHomeScene = "Home";
const char* const kRoundScene = "Main";
constexpr double kRoundTimeLimit = 180;  // frame-clock seconds a --launch run waits for its round to end
constexpr long kReplaySettleFrames = 60;  // frames a replay's step is shown before its screenshot
const char* const kControllerMappingsFile = "gamecontrollerdb.txt";  // beside the saves, read if present

// Set by SIGINT or SIGTERM: the loop ends after its frame, and the run quits as if the window closed,
// saving what is unsaved.
volatile std::sig_atomic_t stopSignalled = 0;

void stopOnSignal(int) { stopSignalled = 1; }

/// Prints every event line on stdout and notes when a round is over: it ended with a score
/// ("round_end") or reset itself with nothing scored ("reset").
class RoundEvents : public EventSink {
public:
    RoundEvents() : previous_(setEventSink(this)) {}
    ~RoundEvents() override { setEventSink(previous_); }
    RoundEvents(const RoundEvents&) = delete;
    RoundEvents& operator=(const RoundEvents&) = delete;

    void onEvent(const std::string& name, const std::string& line) override {
        stdout_.onEvent(name, line);
        if (capture_) capture_->heard(name, line);
        if (name == "round_end" || name == "reset") roundOver_ = true;
    }
    bool roundOver() const { return roundOver_; }
    /// The recording that hears the round's end too.
    void tell(ReplayCapture* capture) { capture_ = capture; }

private:
    EventSink* previous_;
    ReplayCapture* capture_ = nullptr;
    StdoutEventSink stdout_;
    bool roundOver_ = false;
};

class Run {
public:
    /// A run of the game; with `watched`, the round scene shows that record instead of being played.
    explicit Run(const Options& o, const ReplayRecord* watched = nullptr) : options_(o), watched_(watched) {}

    int start() {
        std::filesystem::path dir = options_.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options_.dataDir);
        if (!takeDataDir(dir)) return 1;
        dataDir_ = dir;
        openLog(dir);
        if (!options_.script.empty()) script_ = std::make_unique<ScriptRunner>(ScriptRunner::fromFile(options_.script));
        if (!options_.vehicle.empty()) vehicle_ = std::make_unique<VehicleChoice>(options_.vehicle);
        if (options_.launch) launch_ = std::make_unique<LaunchDriver>(*options_.launch, options_.pose.value_or(0));
        if (watched_)
            watch_ = std::make_unique<ReplayWatch>(*watched_, watchedFirstStep(), options_.screenshot.empty());
        session_ = std::make_unique<GameSession>(sessionOptions());
        if (!options_.headless) ShareRenderer::provide(shareRenderer());
        roundReport_ = std::make_unique<RoundReport>(engine(), recording());
        if (options_.map) BadLogic::nameMap = *options_.map;
        if (!options_.course.empty()) PlayedCourse::choose(CourseFile::load(options_.course));
        CourseShelf::install(
            [binary = thisBinary()](const std::string& file) { return proveCourseFile(binary, file); });
        if (recording()) {
            capture_ = std::make_unique<ReplayCapture>(engine(), replayInputs());
            events_.tell(capture_.get());
        }
        try {
            if (!options_.lang.empty()) TextLanguage::of(engine()).fixForRun(options_.lang == "en");
            engine().loadSceneNow(startScene());
            if (!options_.headless) SpriteLibrary::readTheRest(engine());
        } catch (const LoadError& e) {
            std::fprintf(stderr, "crashcourse: %s\n", e.what());
            return 1;
        }
        if (!mapExists()) return 2;
        if (options_.pose && !poseInScene(*options_.pose)) return 2;
        return loop();
    }

    ~Run() { setLogSink({}); }

    /// A shared clip is drawn by this program with --clip, on this run's content.
    ShareRenderer shareRenderer() const {
        std::error_code unknown;
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
        ShareRenderer renderer{{unknown ? std::string("crashcourse") : self.string()}, dataDir_};
        if (!options_.contentDir.empty())
            renderer.command.insert(renderer.command.end(), {"--content-dir", options_.contentDir});
        return renderer;
    }

    /// The round this run recorded (with --save-replay or when verifying a replay); nullptr otherwise.
    const ReplayRecord* recorded() const { return capture_ && capture_->finished() ? &capture_->record() : nullptr; }

private:
    bool recording() const { return !options_.saveReplay.empty() || options_.recordRound; }

    /// What the round starts with, as a replay keeps it; a round without --launch is played by hand
    /// (ratio -1) and cannot be played again.
    ReplayInputs replayInputs() const {
        ReplayInputs in;
        in.map = options_.map.value_or(BadLogic::nameMap);
        in.vehicle = options_.vehicle;
        in.pose = options_.pose.value_or(0);
        in.ratio = options_.launch.value_or(-1.0f);
        in.seed = options_.seed;
        in.fps = options_.fps;
        return in;
    }

    /// One game per data folder: a second one stops before it reads or writes anything there.
    bool takeDataDir(const std::filesystem::path& dir) {
        dataDirLock_ = std::make_unique<DataDirLock>(dir);
        switch (dataDirLock_->state()) {
        case DataDirLock::State::held: return true;
        case DataDirLock::State::heldByAnother:
            std::fprintf(stderr, "crashcourse: %s; close that game first, or give this one another --data-dir\n",
                         dataDirLock_->problem().c_str());
            return false;
        case DataDirLock::State::unavailable:
            logWarning("data folder: " + dataDirLock_->problem() + "; another game on it would not be noticed");
            return true;
        }
        return true;
    }

    /// --pose counts from 0 up to the launch control's last on-foot pose.
    bool poseInScene(int pose) {
        const PlayerControlManager* control = engine().findFirst<PlayerControlManager>();
        const int poses = control ? int(control->POSE.size()) : 0;
        if (pose < poses) return true;
        if (poses == 0)
            std::fprintf(stderr, "crashcourse: --pose needs a scene with a launch control, and this one has none\n");
        else
            std::fprintf(stderr, "crashcourse: --pose needs a whole number from 0 to %d, got \"%d\"\n", poses - 1, pose);
        return false;
    }

    Engine& engine() const { return session_->engine(); }

    /// The game's log goes to its file; the terminal gets it only with --log.
    void openLog(const std::filesystem::path& dir) {
        log_ = std::make_unique<LogFile>(dir);
        if (!log_->ok()) warnUser(log_->error());
        setLogSink([file = log_.get()](LogLevel level, std::string_view text) { file->write(level, text); });
        setStderrLogLevel(options_.log ? std::optional(LogLevel::Info) : std::nullopt);
    }

    std::string startScene() const {
        if (!options_.scene.empty()) return options_.scene;
        bool roundFlags = options_.map || !options_.vehicle.empty() || options_.pose || options_.launch;
        return roundFlags ? kRoundScene : kHomeScene;
    }

    /// False, with a message naming the range, when --map names a map the round scene has not got.
    bool mapExists() const {
        MapManager* maps = engine().findFirst<MapManager>();
        if (!options_.map || !maps) return true;
        int count = int(maps->Maps.size());
        if (*options_.map >= 0 && *options_.map < count) return true;
        std::fprintf(stderr, "crashcourse: --map needs a value from 0 to %d (the maps of this build), got %d\n",
                     count - 1, *options_.map);
        return false;
    }

    /// The game as this run's flags assemble it.
    SessionOptions sessionOptions() {
        SessionOptions s;
        s.headless = options_.headless;
        s.contentDir = findContentDir(options_.contentDir).string();
        s.seed = options_.seed;
        s.dataDir = dataDir_;
        if (!options_.date.empty()) s.date = parseDate(options_.date);
        s.physics = true;
        std::string channel = !options_.channel.empty() ? options_.channel : options_.adsPreview ? "xiaomi" : "desktop";
        s.host = HostOptions::fromFlags(options_.host, channel, options_.ads, options_.demo);
        s.host->adsPreview = options_.adsPreview;
        s.presentation = PresentationOptions{};
        s.presentation->headless = options_.headless;
        if (!options_.headless) s.openWindow = [this](PresentationOptions& p) { p.window = openWindow(); };
        s.audio = true;
        // A round played in a window is recorded by the game itself, for its end panel's replay;
        // a run that records for --save-replay or plays a replay back leaves the recorder to that.
        s.recordRounds = !options_.headless && !recording() && !watched_;
        return s;
    }

    /// Opens where the player left the window last time (or at its default size), full screen as the
    /// settings panel last chose (else as the window was left), unless --fullscreen or --windowed
    /// says otherwise. Controllers get the mappings of a gamecontrollerdb.txt in the data folder.
    SdlWindow* openWindow() {
        window_ = std::make_unique<SdlWindow>();
        window_->onGoingAway = [this] { session_->saveUnsavedProgress(); };
        WindowPlacement at = placeWindow(WindowSettings(dataDir_).load(), window_->usableDisplayAreas());
        WindowOptions w;
        w.x = at.rect.x;
        w.y = at.rect.y;
        w.width = at.rect.w;
        w.height = at.rect.h;
        w.fullscreen = options_.fullscreen.value_or(GameSettings::fullScreen(at.fullscreen));
        w.controllerMappings = (dataDir_ / kControllerMappingsFile).string();
        window_->open(w);
        return window_.get();
    }

    void takeScriptScreenshot() {
        std::string path = script_->takeScreenshotRequest();
        if (path.empty()) return;
        if (!window_) throw std::runtime_error("script " + options_.script + ": screenshot needs a window (drop --headless)");
        window_->screenshot(path);
    }

    /// --screenshot --at-frame N on a replay pictures its step N; otherwise it plays from the start.
    uint32_t watchedFirstStep() const {
        return options_.screenshot.empty() ? 0 : uint32_t(std::max(0, options_.atFrame));
    }

    /// The frame --screenshot pictures: the --at-frame'th, or on a replay the one after its step
    /// has been shown long enough for the camera to settle on it.
    bool screenshotDue(long frames) const {
        return watch_ ? watch_->framesShown(engine()) >= kReplaySettleFrames : frames >= options_.atFrame;
    }

    void rememberWindow() {
        if (!window_) return;
        std::string error = WindowSettings(dataDir_).save(window_->placement());
        if (!error.empty()) logWarning(error);
    }

    /// The step of the next frame: the fixed frame clock when headless or taking a screenshot
    /// (so the picture is the same on every run), else real time.
    double nextStep() {
        if (!window_ || !options_.screenshot.empty()) return 1.0 / options_.fps;
        return clock_.tick(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    }

    /// Window events; false once the player closed the window. Waits while the window is paused.
    bool windowReady() {
        if (!window_) return true;
        while (true) {
            if (window_->pollEvents(engine().input()) || stopSignalled) return false;
            if (!window_->isPaused()) return true;
            clock_.pause();
            window_->waitForEvent(100);
        }
    }

    int loop() {
        double elapsed = 0;
        double limit = options_.seconds ? *options_.seconds : (options_.launch && !script_ ? kRoundTimeLimit : -1);
        long frames = 0;
        std::signal(SIGINT, stopOnSignal);
        std::signal(SIGTERM, stopOnSignal);
        while (!engine().quitRequested() && !stopSignalled && windowReady()) {
            double dt = nextStep();
            if (script_ && !script_->step(engine(), dt)) break;
            if (vehicle_) vehicle_->beforeFrame(engine());
            if (launch_) launch_->beforeFrame(engine());
            if (watch_) watch_->beforeFrame(engine());
            profiledFrame(dt);
            ++frames;
            elapsed += dt;
            if (script_) takeScriptScreenshot();
            if (window_ && !options_.screenshot.empty() && screenshotDue(frames)) {
                window_->screenshot(options_.screenshot);
                break;
            }
            if (window_) window_->present();
            if (frames == 1) profiler_.setFirstFrameMs(ProcessAge::milliseconds());
            if (options_.launch && !script_ && options_.headless && events_.roundOver()) break;
            if (limit >= 0 && elapsed >= limit - 1e-9) break;
        }
        session_->saveUnsavedProgress();
        rememberWindow();
        if (options_.profile) profiler_.print(0);
        if (!options_.saveReplay.empty() && !capture_->save(options_.saveReplay)) return 1;
        if (options_.launch && !script_ && options_.headless && !events_.roundOver()) {
            EventLine("timeout").print();
            return 3;
        }
        return 0;
    }

    /// With --launch only the frames of the flight itself are profiled: from the release of the
    /// play button to the end of the round, not the loading before or the end panel after.
    bool flying() const {
        if (!launch_) return true;
        return launch_->launched() && !events_.roundOver();
    }

    void profiledFrame(double dt) {
        bool record = flying();
        if (!options_.profile || !record) {
            engine().frame(dt);
            return;
        }
        PhysicsWorld* physics = engine().system<PhysicsWorld>();
        PhysicsProfile before = physics ? physics->profile() : PhysicsProfile{};
        uint64_t allocationsBefore = allocationCount();
        auto start = std::chrono::steady_clock::now();
        engine().frame(dt);
        FrameSample s;
        s.frameUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        s.allocations = allocationCount() - allocationsBefore;
        if (!physics) physics = engine().system<PhysicsWorld>();
        if (physics) {
            const PhysicsProfile& after = physics->profile();
            s.physicsUs = (after.box2dSeconds - before.box2dSeconds) * 1e6;
            s.dispatchUs = (after.wrapperSeconds - before.wrapperSeconds + after.dispatchSeconds - before.dispatchSeconds) * 1e6;
            s.physicsSteps = after.steps - before.steps;
            s.contacts = after.contacts - before.contacts;
        }
        s.renderUs = engine().lastPhaseTimes().renderUs;
        s.behavioursUs = std::max(0.0, s.frameUs - s.physicsUs - s.dispatchUs - s.renderUs);
        if (flying()) profiler_.add(s);  // the frame that ended the round is not flight
    }

    const Options& options_;
    const ReplayRecord* watched_;
    RoundEvents events_;
    std::unique_ptr<DataDirLock> dataDirLock_;  // held until every save of the run is done
    std::filesystem::path dataDir_;
    std::unique_ptr<LogFile> log_;       // outlives everything that logs
    std::unique_ptr<SdlWindow> window_;  // outlives the engine that draws into it
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<RoundReport> roundReport_;  // prints each scored round when headless or recording
    std::unique_ptr<ReplayCapture> capture_;
    std::unique_ptr<ScriptRunner> script_;
    std::unique_ptr<VehicleChoice> vehicle_;
    std::unique_ptr<LaunchDriver> launch_;
    std::unique_ptr<ReplayWatch> watch_;
    FrameClock clock_;
    Profiler profiler_;
};

}  // namespace

namespace {

int playRecordedRound(const Options& options, ReplayRecord& recorded) {
    Run run(options);
    const int status = run.start();
    if (const ReplayRecord* record = run.recorded()) recorded = *record;
    return status;
}

/// --replay FILE in a window: the round scene on the record's map and vehicle, showing the record.
int watchReplay(const Options& options) {
    ReplayRecord record;
    try {
        record = loadReplay(options.replay);
    } catch (const ReplayError& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 2;
    }
    Options watching = options;
    watching.map = record.inputs.map;
    watching.vehicle = record.inputs.vehicle;
    Run run(watching, &record);
    return run.start();
}

}  // namespace

int runGame(const Options& options) {
    try {
        if (!options.clip.empty()) return exportClip(options);
        if (!options.replay.empty()) return options.headless ? playReplayHeadless(options) : watchReplay(options);
        if (!options.verifyReplay.empty()) return verifyReplay(options, playRecordedRound);
        Run run(options);
        return run.start();
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return 1;
    }
}
