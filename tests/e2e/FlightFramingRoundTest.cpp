// The figure in frame through whole rounds: on every frame of a full-power round, on every map, on
// foot and on three vehicles, the figure (with the vehicle it rides) is drawn clear of every HUD
// element shown then and at least 12 % of the view's height tall, at 4:3, 16:9 and 21:9. The
// geometry comes from the camera and the UI layout, with no window.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "RoundSceneFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/effects/DrawnBounds.h"
#include "game/effects/FlightFraming.h"
#include "game/vehicles/VehiclesManager.h"

namespace cc::test {
namespace {

struct Round {
    int map;
    const char* vehicle;  // empty: on foot
};

std::string roundName(const ::testing::TestParamInfo<Round>& info) {
    static const std::map<std::string, std::string> ascii{
        {"", "OnFoot"}, {"儿童摩托", "KidsMotorbike"}, {"推土机", "Bulldozer"}, {"吉普SUV", "Suv"}};
    return "Map" + std::to_string(info.param.map) + ascii.at(info.param.vehicle);
}

std::vector<Round> everyMapOnFootAndOnThreeVehicles() {
    std::vector<Round> rounds;
    for (int map = 0; map < 16; ++map)
        for (const char* vehicle : {"", "儿童摩托", "推土机", "吉普SUV"}) rounds.push_back({map, vehicle});
    return rounds;
}

/// A canvas box in canvas units, y down from the top-left (as the camera maps the world).
struct CanvasBox {
    Vec2 min, max;
    bool overlaps(const CanvasBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// The same box in the pixels of a window of that size (the view is letterboxed).
    CanvasBox inWindow(const Letterbox& view) const {
        const float s = view.scale();
        return {{view.x + min.x * s, view.y + min.y * s}, {view.x + max.x * s, view.y + max.y * s}};
    }
};

std::ostream& operator<<(std::ostream& o, const CanvasBox& b) {
    return o << "(" << b.min.x << "," << b.min.y << ")-(" << b.max.x << "," << b.max.y << ")";
}

class FlightFramingRound : public RoundSceneFixture, public ::testing::WithParamInterface<Round> {
protected:
    /// Every HUD element drawn now that shows something: a visible image or a label with text.
    /// Full-screen layers (the vignette, dimming) are backdrops, not elements; the hit pop-ups are
    /// pinned to the world where the hit landed, under the HUD, and are meant to sit on the figure.
    std::vector<std::pair<std::string, CanvasBox>> hudBoxes() {
        std::vector<std::pair<std::string, CanvasBox>> boxes;
        elements.clear();
        collectUiElements(engine, elements);
        for (const UiElement& e : elements) {
            if (e.object->path().starts_with("HitPopups/")) continue;
            const Graphic* g = e.object->getBehaviour<Image>();
            if (!g) g = e.object->getBehaviour<Text>();
            if (!g || !g->enabled() || e.alpha * g->color.a < 0.05f) continue;
            if (const Text* t = dynamic_cast<const Text*>(g); t && t->text.empty()) continue;
            UiRect r = canvasBounds(e.frame);
            if (e.clip) r = r.intersect(*e.clip);
            if (r.size.x <= 0 || r.size.y <= 0 || r.size.x * r.size.y > 0.8f * kCanvasWidth * kCanvasHeight) continue;
            boxes.push_back(
                {e.object->path(), {{r.min.x, kCanvasHeight - r.max().y}, {r.max().x, kCanvasHeight - r.min.y}}});
        }
        return boxes;
    }

    /// The figure and its vehicle as drawn, on the canvas.
    CanvasBox figureOnCanvas(const Camera& camera, const FlightFraming& framing) {
        WorldBox world = framing.framedBox();
        Vec2 a = camera.worldToCanvas(world.min), b = camera.worldToCanvas(world.max);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    /// The standing figure's height in world units, from the pose's figure placed far off the course.
    float standingHeight() {
        const std::string name = PlayerControlManager::Instance->POSE.at(0).playerPref.name;
        GameObject& standing = engine.instantiate(name);
        standing.transform().setPosition({-5000, 5000});
        const float height = drawnBounds(standing).size().y;
        engine.destroy(&standing);
        return height;
    }

    std::vector<UiElement> elements;
};

TEST_P(FlightFramingRound, TheFigureStaysClearOfTheHudAndReadableOnEveryFrame) {
    const Round round = GetParam();
    BadLogic::nameMap = round.map;
    engine.loadSceneNow("Main");
    engine.frame(kFrame);
    engine.frame(kFrame);
    if (*round.vehicle) {
        VehiclesManager::Instance->ChangeVehicle(round.vehicle);
        engine.frame(kFrame);
    }
    Camera& camera = *Camera::main(engine);
    const FlightFraming& framing = *camera.gameObject().getBehaviour<FlightFraming>();
    const float figureHeight = standingHeight();
    ASSERT_GT(figureHeight, 1.0f);

    launchAtFullPower();
    const std::array<Letterbox, 3> windows{fitLetterbox(1024, 768), fitLetterbox(1280, 720), fitLetterbox(2520, 1080)};
    int frame = 0, faults = 0;
    for (; frame < 60 * 60 && BadLogic::playing && !BadLogic::pause && faults < 5; ++frame) {
        engine.frame(kFrame);
        const CanvasBox figure = figureOnCanvas(camera, framing);
        const float shown = figureHeight * kCanvasHeight / (2 * camera.drawnHalfHeight());
        if (shown < 0.12f * kCanvasHeight) {
            ADD_FAILURE() << "frame " << frame << ": the figure is " << shown << " of " << kCanvasHeight << " tall";
            ++faults;
        }
        for (const auto& [path, hud] : hudBoxes())
            for (const Letterbox& window : windows)
                if (figure.inWindow(window).overlaps(hud.inWindow(window))) {
                    ADD_FAILURE() << "frame " << frame << ": " << path << " " << hud << " covers the figure " << figure
                                  << " in a " << window.width << "x" << window.height << " view";
                    ++faults;
                    break;
                }
    }
    EXPECT_GT(frame, 60) << "the round ended at once";
}

INSTANTIATE_TEST_SUITE_P(EveryMap, FlightFramingRound, ::testing::ValuesIn(everyMapOnFootAndOnThreeVehicles()),
                         roundName);

}  // namespace
}  // namespace cc::test
