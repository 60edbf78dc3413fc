// A window that goes away pauses the game the same way on every platform: minimised or hidden
// always, without focus when so configured. The player's progress is saved once per going away,
// a held pointer is let go, and the sound of the engine it presents is held until it comes back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Engine.h"

namespace cc::test {
namespace {

// A window of no platform: its events are the changes a test reports.
class ReportedWindow : public Window {
public:
    explicit ReportedWindow(bool pauseWhenUnfocused) { setPauseWhenUnfocused(pauseWhenUnfocused); }
    void report(WindowChange change, Input& input) { windowChanged(change, input); }

    bool pollEvents(Input&) override { return false; }
    void waitForEvent(int) override {}
    void present() override {}
    void screenshot(const std::string&) override {}
    std::unique_ptr<RenderBackend> createRenderBackend(const std::string&) override {
        return std::make_unique<NullRenderBackend>();
    }
    void setFullscreen(bool) override {}
    bool fullscreen() const override { return false; }
    void setSize(int, int) override {}
    int width() const override { return 1280; }
    int height() const override { return 720; }
    int outputWidth() const override { return 1280; }
    int outputHeight() const override { return 720; }
    std::vector<ScreenRect> usableDisplayAreas() override { return {{0, 0, 1920, 1080}}; }
    WindowPlacement placement() const override { return {}; }
};

// Writes down every hold and release the device is told.
class PauseRecordingBackend : public AudioBackend {
public:
    explicit PauseRecordingBackend(std::vector<bool>* pauses) : pauses_(pauses) {}
    int start(const AudioClip&, float, bool) override { return 0; }
    void setVolume(int, float) override {}
    void stop(int) override {}
    void pauseAll(bool paused) override { pauses_->push_back(paused); }
    const char* name() const override { return "pause recording"; }

private:
    std::vector<bool>* pauses_;
};

struct PauseCase {
    const char* name;
    bool pauseWhenUnfocused;
    std::vector<WindowChange> changes;
    std::vector<bool> soundHeld;  // what the device is told, in order
    bool pausedAtEnd;
    int goingAway;
    friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
};

class WindowPause : public testing::TestWithParam<PauseCase> {};

TEST_P(WindowPause, HoldsTheSoundExactlyWhileNoFramesRunAndSavesOncePerGoingAway) {
    const PauseCase& c = GetParam();
    Engine engine;
    ReportedWindow window(c.pauseWhenUnfocused);
    int goingAway = 0;
    window.onGoingAway = [&] { ++goingAway; };
    PresentationOptions p;
    p.headless = false;
    p.window = &window;
    installPresentation(engine, p);
    std::vector<bool> soundHeld;
    AudioSystem::of(engine).setBackend(std::make_unique<PauseRecordingBackend>(&soundHeld));

    for (WindowChange change : c.changes) window.report(change, engine.input());

    EXPECT_EQ(soundHeld, c.soundHeld);
    EXPECT_EQ(window.isPaused(), c.pausedAtEnd);
    EXPECT_EQ(goingAway, c.goingAway);
}

using enum WindowChange;
INSTANTIATE_TEST_SUITE_P(
    Changes, WindowPause,
    testing::Values(
        PauseCase{"minimisedAndRestored", true, {minimised, restored}, {true, false}, false, 1},
        PauseCase{"focusLostAndRegained", true, {focusLost, focusGained}, {true, false}, false, 1},
        PauseCase{"stillMinimised", true, {minimised}, {true}, true, 1},
        // Played beside another window: the frames and the sound go on, progress is saved.
        PauseCase{"focusLostWhenItDoesNotPause", false, {focusLost, focusGained}, {}, false, 1},
        PauseCase{"minimisedPausesWhenFocusDoesNot", false, {focusLost, minimised, restored}, {true, false}, false, 1},
        // Away twice over: one hold, one release once both are over, one save.
        PauseCase{
            "unfocusedThenMinimised", true, {focusLost, minimised, restored, focusGained}, {true, false}, false, 1},
        PauseCase{"repeatedEvents", true, {minimised, minimised, restored, restored}, {true, false}, false, 1},
        PauseCase{
            "awayTwice", true, {minimised, restored, focusLost, focusGained}, {true, false, true, false}, false, 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WindowGoingAway, APointerHeldWhenTheWindowPausesIsLetGo) {
    Engine engine;
    ReportedWindow window(true);
    Input& input = engine.input();
    input.pointerPress();
    input.endFrame();
    window.report(WindowChange::focusLost, input);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.pointerWentUp()) << "the UI sees the release, so a held button lets go";
}

TEST(WindowGoingAway, TheSoundIsHeldWhenTheAudioJoinsAfterThePresentationOrNotAtAll) {
    Engine engine;
    ReportedWindow window(true);
    PresentationOptions p;
    p.headless = false;
    p.window = &window;
    installPresentation(engine, p);
    window.report(WindowChange::minimised, engine.input());  // no audio yet: nothing to hold
    std::vector<bool> soundHeld;
    AudioSystem::of(engine).setBackend(std::make_unique<PauseRecordingBackend>(&soundHeld));
    window.report(WindowChange::restored, engine.input());
    window.report(WindowChange::minimised, engine.input());
    EXPECT_EQ(soundHeld, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace cc::test
