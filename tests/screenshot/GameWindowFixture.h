#pragma once
// The game in a real window under a private Xvfb, with the real content and a scratch store:
// frames are played without drawing (a software-rendered frame is slow) and the renderer and the
// UI join for the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "XvfbDisplay.h"
#include "engine/EngineTypes.h"
#include "engine/platform/sdl/PngImage.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowLoop.h"
#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "support/SettingsTestSupport.h"
#include "engine/ui/Button.h"
#include "game/GameTypes.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "game/storage/CoinManager.h"

namespace cc::test {

class GameWindowFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        if (!xvfb.ok()) FAIL() << xvfb.error();
        store = std::make_unique<SettingsStore>(data.path());
        engine.setSettings(store.get());
        BadLogic::playing = BadLogic::pause = false;
        CoinManager::Reset();
        registerEngineTypes(engine.types());
        registerGameTypes(engine.types());
        WindowOptions w;
        w.renderDriver = "software";  // the same pixels on every machine
        w.vsync = false;
        w.pauseWhenUnfocused = false;
        window.open(w);
        engine.setHeadless(false);
    }
    void TearDown() override {
        engine.setSettings(nullptr);
        engine.time().timeScale = 1;
        BadLogic::pause = false;
    }

    /// Lets the renderer and the UI join the engine; once is enough for every picture after.
    void present() {
        if (presented) return;
        PresentationOptions p;
        p.headless = false;
        p.window = &window;
        installPresentation(engine, p);
        presented = true;
    }

    /// Draws one frame into the window and reads it back; CC_KEEP_SCREENSHOTS keeps a copy in /tmp.
    RgbaImage shoot(const std::string& name) {
        present();
        WindowLoopOptions o;
        o.screenshotPath = (data.path() / name).string();
        o.screenshotAtFrame = 1;
        o.fixedStep = kFrame;
        runWindowLoop(engine, window, o);
        if (std::getenv("CC_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(o.screenshotPath, "/tmp/" + name, std::filesystem::copy_options::overwrite_existing);
        return readPng(o.screenshotPath);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }

    /// Runs frames until `done` holds; false when it did not within `seconds` of frame-clock time.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds / kFrame) && !done(); ++i) engine.frame(kFrame);
        return done();
    }

    void click(const std::string& path) {
        GameObject* o = engine.findPath(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->getBehaviour<Button>()->click()) << path;
    }

    /// Holds the play button until the bar is full and releases it.
    void launchAtFullPower() {
        frames(2);
        PlayerControlManager& control = *PlayerControlManager::Instance;
        Button& play = *control.btnPlay->getBehaviour<Button>();
        ASSERT_TRUE(play.press());
        do engine.frame(kFrame);
        while (!(control.isUp && control.value >= 1.0f));
        ASSERT_TRUE(play.release());
    }

    XvfbDisplay xvfb;
    ScratchDir data;
    std::unique_ptr<SettingsStore> store;
    Engine engine;
    SdlWindow window;

private:
    bool presented = false;
};

}  // namespace cc::test
