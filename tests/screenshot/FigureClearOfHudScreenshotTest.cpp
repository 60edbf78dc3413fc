// Nothing of the HUD is drawn on the figure or its vehicle: waiting on the launch platform with any
// of the eleven vehicles (on the snow map, the palest backdrop; the vehicle button and its badge
// once sat on the rider's legs there), and at the top of the flight on the high maps. Where the HUD
// is drawn, the picture with it and the picture without it agree on the figure and the vehicle.
#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "engine/physics/Rigidbody.h"
#include "game/ragdoll/PlayerMovement.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/effects/FlightFraming.h"
#include "game/vehicles/VehiclesManager.h"

namespace cc::test {
namespace {

class FigureClearOfHud : public GameWindowFixture {
protected:
    /// A rectangle of window pixels, corners included.
    struct PixelBox {
        int x0, y0, x1, y1;
    };

    /// Draws the HUD or leaves it out; every object stays as it is, so nothing else changes.
    void showHud(bool shown) {
        const GameObject& hud = *engine.findPath("Canvas");
        auto underHud = [&](const GameObject& o) {
            for (const GameObject* p = &o; p; p = p->parent())
                if (p == &hud) return true;
            return false;
        };
        if (!shown) {
            for (Image* i : engine.findAll<Image>())
                if (underHud(i->gameObject()) && i->enabled()) hidden.push_back(i);
            for (Text* t : engine.findAll<Text>())
                if (underHud(t->gameObject()) && t->enabled()) hidden.push_back(t);
        }
        for (Graphic* g : hidden) g->setEnabled(shown);
        if (shown) hidden.clear();
    }

    /// Whether the pixel at x, y of the picture with the HUD is the HUD's: a colour the world does
    /// not have there. The view still glides a little as the camera settles, so the world's pixel may
    /// sit a pixel or two away.
    static bool hudPixel(const RgbaImage& with, const RgbaImage& without, int x, int y) {
        constexpr int kSlack = 2;
        const Rgba8 p = with.at(x, y);
        for (int dy = -kSlack; dy <= kSlack; ++dy)
            for (int dx = -kSlack; dx <= kSlack; ++dx) {
                const int wx = std::clamp(x + dx, 0, without.width - 1), wy = std::clamp(y + dy, 0, without.height - 1);
                if (sameColour(p, without.at(wx, wy), 10)) return false;
            }
        return true;
    }

    /// Where the HUD's shown images and labels are drawn in the window (smoke and sparks of the
    /// world move between the two pictures; only what lies under the HUD is the HUD's).
    std::vector<PixelBox> shownHudInWindow(const RgbaImage& shot) {
        const Letterbox view = fitLetterbox(shot.width, shot.height);
        std::vector<UiElement> elements;
        collectUiElements(engine, elements);
        std::vector<PixelBox> rects;
        for (const UiElement& e : elements) {
            const Graphic* g = e.object->getBehaviour<Image>();
            if (!g) g = e.object->getBehaviour<Text>();
            if (!g || !g->enabled() || e.alpha * g->color.a < 0.05f) continue;
            const UiRect r = canvasBounds(e.frame);
            if (r.size.x * r.size.y > 0.8f * kCanvasWidth * kCanvasHeight) continue;  // the vignette
            const float s = view.scale();
            rects.push_back({view.x + int(r.min.x * s), view.y + int((kCanvasHeight - r.max().y) * s),
                             view.x + int(r.max().x * s), view.y + int((kCanvasHeight - r.min.y) * s)});
        }
        return rects;
    }

    /// The pixels of the window the figure and its vehicle are drawn in.
    PixelBox figureInWindow(const RgbaImage& shot) {
        const Camera& camera = *Camera::main(engine);
        const WorldBox box = camera.gameObject().getBehaviour<FlightFraming>()->framedBox();
        const Letterbox view = fitLetterbox(shot.width, shot.height);
        const Vec2 a = camera.worldToCanvas(box.min), b = camera.worldToCanvas(box.max);
        auto px = [&](float canvas, int origin) { return origin + int(canvas * view.scale()); };
        return {std::max(0, px(std::min(a.x, b.x), view.x)), std::max(0, px(std::min(a.y, b.y), view.y)),
                std::min(shot.width - 1, px(std::max(a.x, b.x), view.x)),
                std::min(shot.height - 1, px(std::max(a.y, b.y), view.y))};
    }

    /// Shoots the view with the HUD and without it and expects no HUD pixel on the figure.
    void expectNoHudOnTheFigure(const std::string& name) {
        engine.time().timeScale = 0;  // the same world in both pictures
        const RgbaImage with = shoot(name + ".png");
        showHud(false);
        const RgbaImage without = shoot(name + "_bare.png");
        showHud(true);
        engine.time().timeScale = 1;

        const PixelBox box = figureInWindow(with);
        ASSERT_GT(box.x1 - box.x0, 20);
        const std::vector<PixelBox> hudRects = shownHudInWindow(with);
        auto inHud = [&](int x, int y) {
            for (const PixelBox& r : hudRects)
                if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) return true;
            return false;
        };
        int covered = 0;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x) covered += inHud(x, y) && hudPixel(with, without, x, y) ? 1 : 0;
        EXPECT_EQ(covered, 0) << "HUD pixels over the rider and the vehicle in (" << box.x0 << "," << box.y0 << ")-("
                              << box.x1 << "," << box.y1 << ")";
    }

    std::vector<Graphic*> hidden;
};

TEST_F(FigureClearOfHud, NoHudPixelOnTheFigureOrTheVehicleWithAnyVehicle) {
    BadLogic::nameMap = 1;
    engine.loadSceneNow("Main");
    frames(2);
    int vehicle = 0;
    for (const char* name : {"强力椅", "儿童摩托", "病床", "气垫板", "吉普SUV", "哈雷摩托", "山地车", "小客车",
                             "吉普炸弹", "推土机", "购物车"}) {
        SCOPED_TRACE(name);
        VehiclesManager::Instance->ChangeVehicle(name);
        frames(90);  // the camera settles on the new vehicle
        expectNoHudOnTheFigure("launch_" + std::to_string(vehicle++));
    }
}

TEST_F(FigureClearOfHud, NoHudPixelOnTheFigureAtTheTopOfItsFlightOnTheHighMaps) {
    for (int map : {3, 8, 15}) {
        SCOPED_TRACE("map " + std::to_string(map));
        BadLogic::nameMap = map;
        engine.loadSceneNow("Main");
        launchAtFullPower();
        const Rigidbody& body = *PlayerControlManager::Instance->playerMovement->gameObject().getBehaviour<Rigidbody>();
        ASSERT_TRUE(runUntil([&] { return body.velocity().y > 1; }, 3)) << "the figure never rose";
        ASSERT_TRUE(runUntil([&] { return body.velocity().y <= 0; }, 5)) << "the figure never came down";
        expectNoHudOnTheFigure("apex_" + std::to_string(map));
    }
}

}  // namespace
}  // namespace cc::test
