// A template's picture is what its sprite renderers draw, gathered into one sprite: placed by each
// object's pose below the root, flipped and tinted as drawn, in sorting order, centred on its bounds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TemplatePicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LoadContext.h"
#include "session/GameSession.h"

namespace cc {
namespace {

VectorSprite square() {
    VectorSprite s;
    s.name = "square";
    SpriteShape box;
    box.kind = ShapeKind::Box;
    box.center = {0, 0};
    box.size = {1, 1};
    box.color = {1, 0, 0, 1};
    s.shapes.push_back(box);
    return s;
}

VectorSprite wedge() {
    VectorSprite s;
    s.name = "wedge";
    SpriteShape p;
    p.kind = ShapeKind::Polygon;
    p.points = {{0, 0}, {1, 0}, {0, 1}};
    p.color = {0, 0, 1, 1};
    s.shapes.push_back(p);
    return s;
}

float area(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) a += Vec2::cross(pts[i], pts[(i + 1) % pts.size()]);
    return a / 2;
}

TEST(TemplatePicture, GathersTheDrawnRenderersPlacedBelowTheRootInSortingOrder) {
    GameSession session;
    Engine& engine = session.engine();
    const VectorSprite box = square(), tri = wedge();
    GameObject& root = engine.createObject("Vehicle");
    root.transform().setLocalPosition({5, 5});  // where the template stands does not matter
    auto add = [&](const char* name, const VectorSprite& s, Vec2 at, int order) -> SpriteRenderer& {
        GameObject& o = engine.createObject(name, &root);
        o.transform().setLocalPosition(at);
        SpriteRenderer& r = o.addBehaviour<SpriteRenderer>();
        r.sprite = SpriteRef(&s);
        r.sortingOrder = order;
        return r;
    };
    add("body", box, {2, 0}, 5);
    SpriteRenderer& mirrored = add("wheel", tri, {0, 0}, 1);
    mirrored.flipX = true;
    mirrored.color = {1, 1, 1, 0.5f};
    add("hidden", box, {9, 9}, 0).gameObject().setActive(false);
    add("off", box, {-9, -9}, 0).setEnabled(false);

    auto picture = composePicture(root, "template:test");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->shapes.size(), 2u) << "inactive objects and disabled renderers draw nothing";
    EXPECT_EQ(picture->shapes[0].color, (Color{0, 0, 1, 0.5f})) << "the lower sorting order first, tinted";
    EXPECT_EQ(picture->shapes[1].color, (Color{1, 0, 0, 1}));
    // Drawn from x = -1 (the mirrored wedge) to 2.5 (the box's right side), y from -0.5 to 1.
    EXPECT_NEAR(picture->size.x, 3.5f, 1e-4);
    EXPECT_NEAR(picture->size.y, 1.5f, 1e-4);
    for (const SpriteShape& s : picture->shapes) {
        EXPECT_EQ(s.kind, ShapeKind::Polygon);
        EXPECT_GT(area(s.points), 0) << "counter-clockwise, mirrored or not";
        for (Vec2 p : s.points) {
            EXPECT_LE(std::abs(p.x), picture->size.x / 2 + 1e-4);
            EXPECT_LE(std::abs(p.y), picture->size.y / 2 + 1e-4);
        }
    }
    float wedgeLeft = 10;
    for (Vec2 p : picture->shapes[0].points) wedgeLeft = std::min(wedgeLeft, p.x);
    EXPECT_NEAR(wedgeLeft, -1.75f, 1e-4) << "the wedge points left, at the picture's left edge";
}

TEST(TemplatePicture, ContentNamesItByTemplateAndAMissingOneStopsTheLoad) {
    GameSession session;  // the vehicle templates carry the game's behaviours
    LoadContext ctx("scenes/test.json");
    SpriteRef ref;
    readValue(ref, nlohmann::json::parse(R"({"template": "vehicles/SUV"})"), ctx, "/sprite");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.name(), "template:vehicles/SUV");
    EXPECT_GT(ref->size.x, ref->size.y) << "a car is wider than tall";
    SpriteRef again;
    readValue(again, nlohmann::json::parse(R"({"template": "vehicles/SUV"})"), ctx, "/sprite");
    EXPECT_EQ(again.get(), ref.get()) << "composed once";

    try {
        readValue(ref, nlohmann::json::parse(R"({"template": "vehicles/Tank"})"), ctx, "/sprite");
        FAIL() << "loaded a picture of a template that does not exist";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("/sprite/template"), std::string::npos) << e.what();
    }
}

// A headless run draws nothing, so it builds a template for its picture only when something reads
// the picture; a window builds it with the scene. Either way it is the same picture.
TEST(TemplatePicture, AHeadlessEngineComposesItWhenFirstLookedAt) {
    size_t shapes = 0;
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        SessionOptions options;
        options.headless = headless;
        GameSession session(options);
        Engine& engine = session.engine();
        LoadContext ctx("scenes/test.json");
        SpriteRef ref;
        readValue(ref, nlohmann::json::parse(R"({"template": "vehicles/SUV"})"), ctx, "/sprite");
        const VectorSprite* stored = SpriteLibrary::of(engine).find("template:vehicles/SUV");
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->shapes.empty(), headless) << "made before anything looked at it";
        ASSERT_FALSE(ref->shapes.empty());
        EXPECT_FALSE(stored->makeOnFirstLook) << "made once";
        if (shapes != 0) {
            EXPECT_EQ(ref->shapes.size(), shapes) << "another picture headless";
        }
        shapes = ref->shapes.size();
    }
}

}  // namespace
}  // namespace cc
