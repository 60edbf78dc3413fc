/*
 * Walks the laid-out elements once and adds their enabled images and texts to the draw list, later
 * ones over earlier ones. Geometry stays in each element's own units and is drawn through a matrix
 * that joins its frame to the canvas-to-pixel map. The clip stack is kept in step with the depth
 * stored in each element, which relies on the depth-first order of the list.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/render/SpritePainter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cc {

// The negative y scale turns the picture over: canvas y 0 lands at the view's bottom edge and
// kCanvasHeight at its top.
Affine2 canvasToPixels(const Letterbox& view) {
    float s = view.scale();
    return {s, 0, 0, -s, float(view.x), float(view.y) + kCanvasHeight * s};
}

// Greying wins over the pressed look. Greyed pure red has a grey value of 0.3, keeps a fifth of
// its distance from it (0.44, 0.24, 0.24), and is then darkened to about (0.35, 0.19, 0.19) with
// alpha 0.8.
Color displayedColor(Color c, float alpha, bool greyed, bool pressed) {
    if (greyed) {
        float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = Color{grey + (c.r - grey) * 0.2f, grey + (c.g - grey) * 0.2f, grey + (c.b - grey) * 0.2f, c.a * 0.8f};
        c = c * Color{0.8f, 0.8f, 0.8f, 1};
    } else if (pressed) {
        c = c * Color{0.78f, 0.78f, 0.78f, 1};
    }
    c.a *= alpha;
    return c;
}

namespace {

bool pressedGraphic(const GameObject& object, const Graphic& g) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* b = o->getBehaviour<Button>()) {
            if (b->isPressed() && b->graphic() == &g) return true;
            // The nearest button above the object decides. A button on the object itself does not
            // end the search, because the graphic may belong to one further up.
            if (o != &object) return false;
        }
    return false;
}

void paintImage(DrawList& list, const Image& img, const UiElement& e, const Affine2& toPixels, Color color) {
    const UiRect& r = e.frame.rect;
    bool filled = img.fillMethod == Image::FillMethod::Horizontal;
    float fill = filled ? img.fillAmount() : 1.0f;
    if (fill <= 0) return;
    if (!img.sprite) {
        FillClip clip;
        if (filled && fill < 1) {
            // The clip keeps points whose product with the direction is at most the limit. For a
            // rectangle from 0 to 200 at fill 0.25, Left keeps x up to 50; Right gets -150, which
            // keeps x from 150 on.
            if (img.fillOrigin == Image::FillOrigin::Left) clip = {{1, 0}, r.min.x + fill * r.size.x};
            else clip = {{-1, 0}, -(r.max().x - fill * r.size.x)};
        }
        paintRect(list, r.min, r.size, img.cornerRadius, toPixels, color, filled && fill < 1 ? &clip : nullptr);
        return;
    }
    const VectorSprite& s = *img.sprite.get();
    Vec2 scale{r.size.x / s.size.x, r.size.y / s.size.y};
    // The smaller scale fits both ways: a 50x50 sprite in a 200x100 rectangle has scales 4 and 2,
    // so it is drawn 100x100 in the middle.
    if (img.preserveAspect) scale.x = scale.y = std::min(scale.x, scale.y);
    Affine2 spriteToLocal = Affine2::translation(r.center()) * Affine2::scaling(scale);
    FillClip clip;
    if (filled && fill < 1) {
        // The fill runs over the sprite's own width, in sprite units.
        float lo = -s.size.x / 2, w = s.size.x;
        if (img.fillOrigin == Image::FillOrigin::Left) clip = {{1, 0}, lo + fill * w};
        else clip = {{-1, 0}, -(lo + w - fill * w)};
    }
    paintSprite(list, s, toPixels * spriteToLocal, color, filled && fill < 1 ? &clip : nullptr);
}

void paintText(DrawList& list, const Text& text, const UiElement& e, const Affine2& toPixels) {
    const std::vector<TextRun>& runs = text.runs();
    if (runs.empty()) return;
    TextDraw& d = list.addText();
    // The runs are copied because fading and greying change their colours for this draw only.
    d.runs.assign(runs.begin(), runs.end());
    bool pressed = pressedGraphic(*e.object, text);
    for (TextRun& run : d.runs) run.color = displayedColor(run.color, e.alpha, e.greyed, pressed);
    d.fontSize = text.fontSize;
    d.rectMin = e.frame.rect.min;
    d.rectSize = e.frame.rect.size;
    d.toPixels = toPixels;
    d.align = text.align;
    d.valign = text.verticalAlign;
    d.lineSpacing = text.lineSpacing;
    d.wrap = text.wrap;
}

PixelRect clipToPixels(const UiRect& clip, const Letterbox& view) {
    Affine2 m = canvasToPixels(view);
    Vec2 a = m.apply(clip.min), b = m.apply(clip.max());
    // The y flip swaps lower and upper corner, hence the minimum and the absolute sizes.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void UiPainter::paint(DrawList& list, const Letterbox& view, const std::vector<UiElement>& elements) {
    Affine2 base = canvasToPixels(view);
    int clipDepth = 0;
    for (const UiElement& e : elements) {
        // Two neighbouring scroll views cannot share a clip by mistake: the second one's own
        // element comes between their contents at the outer depth and pops the first clip.
        while (clipDepth > e.clipDepth) {
            list.popClip();
            --clipDepth;
        }
        while (clipDepth < e.clipDepth) {
            // Depth grows by at most one from an element to the next, so the element's clip is the
            // right one to push.
            list.pushClip(clipToPixels(*e.clip, view));
            ++clipDepth;
        }
        // Checked only after the clips are settled, since an invisible element must still end its
        // predecessor's clip.
        if (e.alpha <= 0) continue;
        Affine2 toPixels = base * e.frame.toCanvas;
        for (auto& b : e.object->behaviours()) {
            auto* g = dynamic_cast<const Graphic*>(b.get());
            if (!g || !g->enabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(g)) {
                paintImage(list, *img, e, toPixels, displayedColor(img->color, e.alpha, e.greyed, pressedGraphic(*e.object, *img)));
            } else if (auto* txt = dynamic_cast<const Text*>(g)) {
                paintText(list, *txt, e, toPixels);
            }
        }
    }
    while (clipDepth-- > 0) list.popClip();
}

}  // namespace cc
