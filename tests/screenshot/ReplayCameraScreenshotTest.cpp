// The replay viewer's camera in a real window: a saved round shown over the round scene is framed
// as in play though the game's time stands still; the wheel turned over the figure draws the view
// closer around it, a drag moves it, and follow brings back the view the viewer opened with.
#include <gtest/gtest.h>

#include <cmath>

#include "../e2e/BinaryRun.h"
#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayViewer.h"
#include "game/core/PlayerControlManager.h"
#include "game/ragdoll/PlayerMovement.h"

namespace cc::test {
namespace {

/// The figure's two body colours (near side, far side), judged by their proportions.
bool body(Rgba8 p) {
    float g = p.g / float(std::max<int>(p.r, 1)), b = p.b / float(std::max<int>(p.r, 1));
    return p.r > 120 && g >= 0.73f && g <= 0.86f && b >= 0.15f && b <= 0.40f;
}
int figurePixels(const RgbaImage& shot) { return countPixels(shot, 0, 0, shot.width, shot.height * 3 / 4, body); }

class ReplayCamera : public GameWindowFixture {
protected:
    /// Map 0 on foot at full power, saved by the game binary and read back.
    ReplayRecord recordedRound() {
        const std::filesystem::path file = data.path() / "round.ccreplay";
        const BinaryOutput out = runBinary("--headless --launch 1 --seed 1 --save-replay '" + file.string() +
                                           "' --data-dir '" + (data.path() / "binary").string() + "'");
        EXPECT_EQ(out.status, 0);
        return loadReplay(file);
    }
};

TEST_F(ReplayCamera, TheWheelZoomsAroundTheFigureADragPansAndFollowBringsTheViewBack) {
    const ReplayRecord record = recordedRound();
    ASSERT_GT(record.header.steps, 150u);
    engine.loadSceneNow("Main");
    frames(3);  // the figure put in place, as a watched replay waits for it
    ReplayViewer::of(engine).open(record, 100, 1, false);
    frames(60);
    const RgbaImage followed = shoot("replay-camera-follow.png");
    Camera& camera = *Camera::main(engine);
    const float followSize = camera.viewSize;
    // Framed as in play, on the viewer's clock: the figure well inside the view, above the controls.
    PlayerMovement* figure = PlayerControlManager::Instance->playerMovement.get();
    ASSERT_NE(figure, nullptr);
    const Vec2 framed = camera.worldToCanvas(figure->transform().position());
    EXPECT_LT(std::abs(framed.x - 640), 320) << framed.x;
    EXPECT_LT(framed.y, 500) << framed.y;

    // The wheel over the figure: it is drawn larger and stays in view.
    Input& input = engine.input();
    input.setPointer(framed);
    input.turnWheel(4);
    frames(1);
    const RgbaImage zoomed = shoot("replay-camera-zoomed.png");
    EXPECT_LT(camera.viewSize, followSize);
    EXPECT_GT(figurePixels(zoomed), 2 * figurePixels(followed)) << "closer around the figure";

    // A drag to the left takes the figure with it.
    const Vec2 before = camera.transform().position();
    input.setPointer({640, 300});
    input.pointerPress();
    frames(1);
    input.setPointer({340, 300});
    frames(1);
    input.pointerRelease();
    frames(1);
    EXPECT_GT(camera.transform().position().x, before.x) << "the view moved right over the world";
    shoot("replay-camera-dragged.png");

    ASSERT_NO_FATAL_FAILURE(click("ReplayPanel/Panel/Controls/Follow"));
    frames(60);
    const RgbaImage back = shoot("replay-camera-follow-again.png");
    EXPECT_EQ(camera.viewSize, followSize);
    EXPECT_NEAR(figurePixels(back), figurePixels(followed), figurePixels(followed) / 5 + 10);
}

}  // namespace
}  // namespace cc::test
