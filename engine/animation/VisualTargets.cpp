/*
 * Writes one animated value onto whichever visual an object carries. Each setter tries its known
 * targets in a fixed order and stops at the first it finds, so an object with several visuals has
 * just one of them changed; the return value tells the caller whether the value was taken.
 */
#include "engine/animation/VisualTargets.h"

#include "engine/render/AnimatedVisual.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace cc {

namespace {
AnimatedVisual* visualOf(GameObject& o) {
    // Any behaviour may implement AnimatedVisual, so it is found by casting each one; the first
    // match in the object's order wins.
    for (auto& b : o.behaviours())
        if (auto* v = dynamic_cast<AnimatedVisual*>(b.get())) return v;
    return nullptr;
}
}  // namespace

bool setAnimatedColor(GameObject& o, const Color& c) {
    if (auto* s = o.getBehaviour<SpriteRenderer>()) {
        s->color = c;
        return true;
    }
    if (auto* g = o.getBehaviour<Graphic>()) {
        g->color = c;
        return true;
    }
    if (auto* v = visualOf(o)) {
        v->setAnimatedColor(c);
        return true;
    }
    return false;
}

bool setAnimatedAlpha(GameObject& o, float alpha) {
    if (auto* group = o.getBehaviour<CanvasGroup>()) {
        group->alpha = alpha;
        return true;
    }
    if (auto* s = o.getBehaviour<SpriteRenderer>()) {
        s->color.a = alpha;
        return true;
    }
    if (auto* g = o.getBehaviour<Graphic>()) {
        g->color.a = alpha;
        return true;
    }
    if (auto* v = visualOf(o)) {
        v->setAnimatedAlpha(alpha);
        return true;
    }
    return false;
}

bool setAnimatedSprite(GameObject& o, const SpriteRef& sprite) {
    if (auto* s = o.getBehaviour<SpriteRenderer>()) {
        s->sprite = sprite;
        return true;
    }
    if (auto* image = o.getBehaviour<Image>()) {
        image->sprite = sprite;
        return true;
    }
    // The visual gets the sprite's name, not the reference, and its own answer is passed on, so
    // this can be false although a visual exists.
    if (auto* v = visualOf(o)) return v->setAnimatedSprite(sprite.name());
    return false;
}

bool setAnimatedFill(GameObject& o, float amount) {
    auto* image = o.getBehaviour<Image>();
    if (image) image->setFillAmount(amount);
    return image != nullptr;
}

}  // namespace cc
