// Images: the fill amount is held within 0..1 however it is set, and a horizontal fill draws
// exactly that share of the image's width, from the chosen side.
#include <gtest/gtest.h>

#include <memory>

#include "../render/RecordingBackend.h"
#include "engine/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace cc::test {
namespace {

// Values outside the range are pulled to the nearer end when they are set, so -0.15 reads back as
// 0 and 1.15 as 1, while both ends themselves pass unchanged.
TEST(ImageFill, HeldWithinZeroAndOne) {
    Engine engine;
    Image& img = engine.createObject("Bar").addBehaviour<Image>();
    for (auto [asked, held] : std::vector<std::pair<float, float>>{{0.4f, 0.4f}, {-0.15f, 0}, {1.15f, 1}, {1, 1}, {0, 0}}) {
        img.setFillAmount(asked);
        EXPECT_FLOAT_EQ(img.fillAmount(), held) << asked;
    }
}

// Draws one 200 by 40 bar into a recording backend and measures the pixels that carry its colour.
// Tests change the image, call drawn(), and compare the rectangle.
class ImageDrawing : public ::testing::Test {
protected:
    ImageDrawing() {
        registerEngineTypes(engine.types());
        auto b = std::make_unique<RecordingBackend>(2560, 1440);  // twice the canvas: 2 px per unit
        // The plain pointer is taken before the move, because the render system owns the backend
        // from then on. It stays usable as long as the engine lives.
        backend = b.get();
        engine.addSystem<RenderSystem>(engine, std::move(b));
        engine.addSystem<UISystem>(engine);
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addBehaviour<Canvas>();
        GameObject& bar = engine.createObject("Bar", &canvas);
        auto& rt = bar.addBehaviour<RectTransform>();
        // With anchors and pivot all at 0, 0 the position is the bar's lower left corner, so the
        // bar spans x 100 to 300 and y 100 to 140 on the canvas.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.size = {200, 40};
        bar.transform().setLocalPosition({100, 100});
        image = &bar.addBehaviour<Image>();
        image->color = kFill;
        image->fillMethod = Image::FillMethod::Horizontal;
    }
    // Renders a frame first, so changes made just before the call are included. When no pixel has
    // the fill colour the result is an empty rectangle with width 0.
    PixelRect drawn() {
        engine.frame(1 / 60.0);
        PixelRect r;
        if (!boundsOfColor(backend->last, kFill, r)) return {};
        return r;
    }
    // Opaque, and the only colour searched for by drawn(); a faded bar therefore counts as not
    // drawn.
    static constexpr Color kFill{0, 1, 0, 1};
    Engine engine;
    RecordingBackend* backend;
    Image* image;
};

TEST_F(ImageDrawing, HorizontalFillDrawsItsShareOfTheWidth) {
    image->setFillAmount(0.25f);
    PixelRect r = drawn();
    EXPECT_FLOAT_EQ(r.x, 200);      // left edge at canvas x 100
    EXPECT_FLOAT_EQ(r.w, 100);      // a quarter of 200 units, at 2 px per unit
    EXPECT_FLOAT_EQ(r.y, 1440 - 280);  // canvas y 100..140, y down in pixels
    EXPECT_FLOAT_EQ(r.h, 80);
}

TEST_F(ImageDrawing, FromTheRightTheFillHugsTheRightEdge) {
    image->fillOrigin = Image::FillOrigin::Right;
    image->setFillAmount(0.5f);
    PixelRect r = drawn();
    // The bar's right edge is at 300 units, or 600 pixels. Half of the width is 200 pixels, so the
    // fill starts at 400 and not at 200.
    EXPECT_FLOAT_EQ(r.x + r.w, 600);
    EXPECT_FLOAT_EQ(r.w, 200);
}

TEST_F(ImageDrawing, EmptyDrawsNothingAndASpriteFillsLikeAColour) {
    image->setFillAmount(0);
    EXPECT_EQ(drawn().w, 0);
    // The share must be the same with a sprite as with a plain colour: 0.75 of 200 units at 2
    // pixels each is 300.
    image->sprite = SpriteRef::named(engine, "square");
    image->setFillAmount(0.75f);
    PixelRect r = drawn();
    EXPECT_NEAR(r.x, 200, 1e-3);
    EXPECT_NEAR(r.w, 300, 1e-3);
}

TEST_F(ImageDrawing, ACanvasGroupFadesWhatIsUnderIt) {
    image->setFillAmount(1);
    // The group sits on the canvas, the bar's parent, so its alpha has to reach down to the child:
    // 1 times 0.5 gives the half-transparent green looked for below.
    image->gameObject().parent()->addBehaviour<CanvasGroup>().alpha = 0.5f;
    PixelRect r;
    engine.frame(1 / 60.0);
    // The opaque colour must be gone altogether, which rules out the bar being drawn both faded
    // and unfaded.
    EXPECT_FALSE(boundsOfColor(backend->last, kFill, r));
    EXPECT_TRUE(boundsOfColor(backend->last, Color{0, 1, 0, 0.5f}, r));
}

}  // namespace
}  // namespace cc::test
