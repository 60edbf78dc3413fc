// The round as the player sees it, drawn by the real renderer in a window under a private Xvfb:
// mid-flight the figure is in the air over the course with the HUD and its Chinese labels on top;
// at the end the end panel shows its header, the six rows and the buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "PixelChecks.h"
#include "XvfbDisplay.h"
#include "engine/EngineTypes.h"
#include "engine/platform/PngImage.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/services/SettingsStore.h"
#include "engine/services/SettingsTestSupport.h"
#include "engine/ui/Button.h"
#include "game/GameTypes.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/storage/CoinManager.h"

namespace cc::test {
namespace {

constexpr double kFrame = 1.0 / 60;

bool near(Rgba8 p, Rgba8 want, int tolerance = 14) { return sameColour(p, want, tolerance); }

bool white(Rgba8 p) { return p.r > 225 && p.g > 225 && p.b > 225; }
bool gold(Rgba8 p) { return p.r > 210 && p.g > 160 && p.g < 215 && p.b < 90; }
bool grass(Rgba8 p) { return p.g > 150 && p.r < 150 && p.b < 110; }

class RoundScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << xvfb.error();
        store = std::make_unique<SettingsStore>(data.path());
        engine.setSettings(store.get());
        BadLogic::playing = BadLogic::pause = false;
        CoinManager::coin = 0;
        registerEngineTypes(engine.types());
        registerGameTypes(engine.types());
        WindowOptions w;
        w.renderDriver = "software";  // the same pixels on every machine
        w.vsync = false;
        w.pauseWhenUnfocused = false;
        window.open(w);
        engine.setHeadless(false);
        engine.loadSceneNow("Main");
    }

    /// The round is played without drawing (a software-rendered frame is slow); the renderer and
    /// the UI join for the picture.
    void present() {
        PresentationOptions p;
        p.headless = false;
        p.window = &window;
        installPresentation(engine, p);
    }
    void TearDown() override {
        engine.setSettings(nullptr);
        engine.time().timeScale = 1;
        BadLogic::pause = false;
    }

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
};

TEST_F(RoundScreenshot, MidFlightShowsTheFigureOverTheCourseUnderTheHud) {
    launchAtFullPower();
    frames(24);
    RgbaImage img = shoot("round-flight.png");
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);

    // The figure, where the camera puts its root: something other than sky around it.
    PlayerMovement* figure = PlayerControlManager::Instance->playerMovement.get();
    ASSERT_NE(figure, nullptr);
    EXPECT_GT(figure->rg2d->velocity().length(), 5) << "the figure is flying";
    Vec2 at = Camera::main(engine)->worldToCanvas(figure->transform().position());
    const Rgba8 sky{0x9E, 0xD4, 0xF0};
    int x = int(at.x), y = int(at.y);
    EXPECT_GT(countPixels(img, x - 60, y - 60, x + 60, y + 60, [&](Rgba8 p) { return !near(p, sky, 30); }), 300)
        << "no figure around canvas (" << x << ", " << y << ")";

    EXPECT_GT(countPixels(img, 0, 360, 1280, 720, grass), 2000) << "the course's grass";
    EXPECT_TRUE(near(img.at(1240, 180), sky)) << "sky: " << describe(img.at(1240, 180));

    // The HUD: the coin balance and best score in gold (the best with its Chinese label), the
    // score in white, the power bar's label "力量" in white, the pause button.
    EXPECT_GT(countPixels(img, 560, 84, 720, 118, gold), 150) << "最佳:0";
    EXPECT_GT(countPixels(img, 600, 24, 680, 80, white), 150) << "the score 0";
    EXPECT_GT(countPixels(img, 370, 604, 460, 648, white), 150) << "力量";
    EXPECT_GT(countPixels(img, 30, 24, 90, 80, gold), 400) << "the coin";
    EXPECT_TRUE(near(img.at(1190, 30), {0x3E, 0x7C, 0xB1})) << "pause button: " << describe(img.at(1190, 30));
}

TEST_F(RoundScreenshot, RoundEndShowsTheEndPanelWithItsSixRows) {
    launchAtFullPower();
    int limit = 60 * 120;
    while (!BadLogic::pause && limit-- > 0) engine.frame(kFrame);
    ASSERT_TRUE(BadLogic::pause) << "the round never ended";
    frames(60);  // the show animation runs on real time
    RgbaImage img = shoot("round-end.png");

    const Rgba8 card{0x26, 0x34, 0x42};
    EXPECT_TRUE(near(img.at(295, 400), card)) << "the card: " << describe(img.at(295, 400));
    EXPECT_TRUE(near(img.at(330, 90), {0xF4, 0xC4, 0x30})) << "the header: " << describe(img.at(330, 90));
    EXPECT_GT(countPixels(img, 540, 80, 740, 136, [&](Rgba8 p) { return near(p, card, 40); }), 300) << "本轮成绩";

    // Rows 1 to 5: a light Chinese caption on the left, a white value on the right; row 0, the
    // coins, in gold.
    auto caption = [](Rgba8 p) { return p.r > 170 && p.g > 180 && p.b > 190; };
    for (int k = 0; k < 5; ++k) {
        int top = 156 + 50 * k;
        EXPECT_GT(countPixels(img, 370, top, 520, top + 46, caption), 80) << "caption of row " << k + 1;
        EXPECT_GT(countPixels(img, 820, top, 952, top + 46, white), 40) << "value of row " << k + 1;
    }
    EXPECT_GT(countPixels(img, 850, 420, 948, 486, gold), 80) << "the coins earned";

    const struct {
        const char* what;
        int x, y;
        Rgba8 colour;
    } buttons[] = {
        {"double coins", 600, 526, {0x8E, 0x5B, 0xBE}},
        {"free coins", 940, 526, {0x2A, 0x9D, 0x8F}},
        {"retry", 600, 606, {0x5F, 0xAE, 0x3E}},
        {"menu", 940, 606, {0x3E, 0x7C, 0xB1}},
    };
    for (const auto& b : buttons)
        EXPECT_TRUE(near(img.at(b.x, b.y), b.colour)) << b.what << ": " << describe(img.at(b.x, b.y));
}

}  // namespace
}  // namespace cc::test
