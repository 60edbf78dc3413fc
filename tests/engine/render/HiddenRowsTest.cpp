// Rows hidden by a later backdrop: an opaque, upright box as wide as the view leaves out the rows
// it covers from everything drawn before it (shapes before it in its own sprite, earlier sprites,
// the background fill), and the picture stays the same pixel for pixel. A box that is
// see-through, narrower than the view or turned hides nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "RecordingBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnPose.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace cc::test {
namespace {

constexpr int kWidth = 320, kHeight = 180;  // 18 px per world unit with a view size of 5

using Picture = std::vector<std::array<int, 3>>;

/// The frame's fills over a black target, each pixel centre taking the fills that cover it in
/// order, blended by their alpha.
Picture rasterize(const DrawList& list) {
    Picture out(size_t(kWidth * kHeight), {0, 0, 0});
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (size_t k = 0; k + 2 < idx.size(); k += 3) {
        const DrawVertex &a = v[size_t(idx[k])], &b = v[size_t(idx[k + 1])], &c = v[size_t(idx[k + 2])];
        auto edge = [](const DrawVertex& p, const DrawVertex& q, float x, float y) {
            return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        };
        float area = edge(a, b, c.x, c.y);
        if (area == 0) continue;
        int x0 = std::max(0, int(std::min({a.x, b.x, c.x}))), x1 = std::min(kWidth - 1, int(std::max({a.x, b.x, c.x})));
        int y0 = std::max(0, int(std::min({a.y, b.y, c.y}))), y1 = std::min(kHeight - 1, int(std::max({a.y, b.y, c.y})));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Just off the pixel centre, so no centre falls on the edge two triangles share.
                float px = float(x) + 0.5013f, py = float(y) + 0.5027f;
                float e0 = edge(a, b, px, py) * area, e1 = edge(b, c, px, py) * area, e2 = edge(c, a, px, py) * area;
                if (e0 < 0 || e1 < 0 || e2 < 0) continue;
                auto& p = out[size_t(y * kWidth + x)];
                const uint8_t src[3] = {a.r, a.g, a.b};
                for (int i = 0; i < 3; ++i) p[size_t(i)] = (src[i] * a.a + p[size_t(i)] * (255 - a.a) + 127) / 255;
            }
    }
    return out;
}

float lowestRowOf(const DrawList& list, Color color) {
    PixelRect r;
    return boundsOfColor(list, color, r) ? r.y + r.h : -1;
}

struct Ground {
    const char* what;
    Color color;
    float width;
    float rotationDeg;
    bool hidesTheSky;
};

TEST(HiddenRows, OnlyAnOpaqueUprightBoxAsWideAsTheViewHidesWhatIsUnderItAndThePictureStays) {
    const Color sky{1, 0, 0, 1};
    const Ground cases[] = {
        {"opaque, as wide as the view", {0, 0, 1, 1}, 40, 0, true},
        {"see-through", {0, 0, 1, 0.5f}, 40, 0, false},
        {"narrower than the view", {0, 0, 1, 1}, 10, 0, false},
        {"turned", {0, 0, 1, 1}, 40, 10, false},
    };
    for (const Ground& g : cases) {
        SCOPED_TRACE(g.what);
        Engine engine;
        auto backend = std::make_unique<RecordingBackend>(kWidth, kHeight);
        RecordingBackend& recorded = *backend;
        engine.addSystem<RenderSystem>(engine, std::move(backend));
        Camera& camera = engine.createObject("Camera").addBehaviour<Camera>();
        auto box = [&](const char* name, Vec2 at, Vec2 size, float deg, Color c, int order) -> SpriteRenderer& {
            GameObject& o = engine.createObject(name);
            o.transform().setPosition(at);
            o.transform().setLocalScale(size);
            o.transform().setRotation(deg);
            auto& s = o.addBehaviour<SpriteRenderer>();
            s.sprite = SpriteRef::named(engine, "square");
            s.color = c;
            s.sortingOrder = order;
            return s;
        };
        SpriteRenderer& back = box("Sky", {0, 0}, {40, 20}, 0, sky, 0);
        SpriteRenderer& front = box("Ground", {0, -5}, {g.width, 8}, g.rotationDeg, g.color, 1);
        engine.frame(1 / 60.0);

        // The same sprites drawn whole, one over the other.
        Letterbox view = fitLetterbox(kWidth, kHeight);
        Affine2 worldToPixels = camera.worldToPixels(view);
        DrawList whole;
        whole.fillRect(view.rect(), Color{camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1});
        for (const SpriteRenderer* s : {&back, &front})
            paintSprite(whole, *s->sprite.get(), worldToPixels * drawnWorldTransform(s->gameObject()), s->color);

        EXPECT_TRUE(rasterize(recorded.last) == rasterize(whole)) << "the picture changed";
        const float groundTop = kHeight / 2.0f + 18;  // the ground's top edge, a world unit below the centre
        if (g.hidesTheSky)
            EXPECT_LE(lowestRowOf(recorded.last, sky), groundTop + 1) << "the sky's rows under the ground are left out";
        else
            EXPECT_GE(lowestRowOf(recorded.last, sky), float(kHeight)) << "the sky is drawn whole";
    }
}

TEST(HiddenRows, ABoxLaterInTheSameSpriteHidesTheShapesBeforeIt) {
    const Color hill{0, 1, 0, 1};
    Engine engine;
    auto backend = std::make_unique<RecordingBackend>(kWidth, kHeight);
    RecordingBackend& recorded = *backend;
    engine.addSystem<RenderSystem>(engine, std::move(backend));
    Camera& camera = engine.createObject("Camera").addBehaviour<Camera>();
    auto band = std::make_unique<VectorSprite>();
    band->name = "band";
    SpriteShape round, body;
    round.kind = ShapeKind::Circle;
    round.center = {0, -2};
    round.radius = 3;
    round.color = hill;
    body.kind = ShapeKind::Box;
    body.center = {0, -5};
    body.size = {40, 8};  // top edge a world unit under the centre, down past the view
    body.color = {0, 0.5f, 0, 1};
    band->shapes = {round, body};
    SpriteLibrary::of(engine).adopt(std::move(band));
    GameObject& o = engine.createObject("Band");
    auto& s = o.addBehaviour<SpriteRenderer>();
    s.sprite = SpriteRef::named(engine, "band");
    engine.frame(1 / 60.0);

    Letterbox view = fitLetterbox(kWidth, kHeight);
    DrawList whole;
    whole.fillRect(view.rect(), Color{camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1});
    paintSprite(whole, *s.sprite.get(), camera.worldToPixels(view) * drawnWorldTransform(o), s.color);
    EXPECT_TRUE(rasterize(recorded.last) == rasterize(whole)) << "the picture changed";
    EXPECT_LE(lowestRowOf(recorded.last, hill), kHeight / 2.0f + 18 + 1) << "the hill's rows under the body are left out";
}

}  // namespace
}  // namespace cc::test
