/*
 * Flattens the canvas trees into one list in drawing order. The outermost active canvases are
 * sorted and each is walked from the top, with the frame computed from the parent's and the fade,
 * interaction and clip state passed down by value, so that siblings cannot affect each other.
 * Asking for a single object's frame climbs its parents instead, but uses the same step from
 * parent to child and so agrees with the list.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/render/Letterbox.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace cc {

// Rectangles that do not meet give size 0, never a negative one: 0..10 and 20..30 give lo 20, hi
// 10 and width 0.
UiRect UiRect::intersect(const UiRect& o) const {
    Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    Vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
    return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

UiFrame canvasFrame() { return {Affine2{}, {{0, 0}, {kCanvasWidth, kCanvasHeight}}}; }

UiFrame childFrame(const UiFrame& parent, const GameObject& child) {
    const Transform& t = child.transform();
    // A nested canvas starts again from the full reference rectangle, whatever its parent's frame
    // is.
    if (child.getBehaviour<Canvas>()) return canvasFrame();
    const RectTransform* rt = child.getBehaviour<RectTransform>();
    if (!rt) return {parent.toCanvas * Affine2::trs(t.localPosition(), t.localRotation(), t.localScale()), parent.rect};
    Vec2 pmin = parent.rect.min, psize = parent.rect.size;
    Vec2 anchorLo{pmin.x + psize.x * rt->anchorMin.x, pmin.y + psize.y * rt->anchorMin.y};
    Vec2 anchorSpan{psize.x * (rt->anchorMax.x - rt->anchorMin.x), psize.y * (rt->anchorMax.y - rt->anchorMin.y)};
    // The size adds to the span between the anchors. With a parent from -100 to 100, anchors 0 and
    // 1, size -20, pivot 0.5 and position 0, the width is 180 and the pivot lands at 0, which
    // leaves a margin of 10 on each side.
    Vec2 size = anchorSpan + rt->size;
    Vec2 pivotAt{anchorLo.x + anchorSpan.x * rt->pivot.x + t.localPosition().x,
                 anchorLo.y + anchorSpan.y * rt->pivot.y + t.localPosition().y};
    // The pivot is the origin of the element's own units, so rotation and scale turn about it.
    UiRect own{{-rt->pivot.x * size.x, -rt->pivot.y * size.y}, size};
    return {parent.toCanvas * Affine2::trs(pivotAt, t.localRotation(), t.localScale()), own};
}

std::optional<UiFrame> uiFrameOf(const GameObject& object) {
    if (object.getBehaviour<Canvas>()) return canvasFrame();
    if (!object.parent()) return std::nullopt;
    auto parent = uiFrameOf(*object.parent());
    if (!parent) return std::nullopt;
    return childFrame(*parent, object);
}

UiRect canvasBounds(const UiFrame& f) {
    // All four corners are needed, since under rotation any of them may be the outermost.
    Vec2 c[4] = {f.toCanvas.apply(f.rect.min), f.toCanvas.apply({f.rect.max().x, f.rect.min.y}),
                 f.toCanvas.apply(f.rect.max()), f.toCanvas.apply({f.rect.min.x, f.rect.max().y})};
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

namespace {

void visit(GameObject& object, const UiFrame& frame, UiElement inherited, std::vector<UiElement>& out) {
    if (!object.activeSelf()) return;
    UiElement e = inherited;
    e.object = &object;
    e.frame = frame;
    if (auto* group = object.getBehaviour<CanvasGroup>(); group && group->enabled()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25. The two flags can only be switched off on
        // the way down; an inner group cannot switch them on again.
        e.alpha *= clamp01(group->alpha);
        e.interactable = e.interactable && group->interactable;
        e.blocksRaycasts = e.blocksRaycasts && group->blocksRaycasts;
    }
    if (auto* button = object.getBehaviour<Button>(); button && button->enabled() && !button->interactable) e.greyed = true;
    out.push_back(e);

    // The clip goes to the children only, so a scroll view's own graphics are not cut by its own
    // box.
    UiElement below = e;
    if (auto* scroll = object.getBehaviour<ScrollView>(); scroll && scroll->enabled() && scroll->clipContent) {
        UiRect box = canvasBounds(frame);
        below.clip = e.clip ? e.clip->intersect(box) : box;
        below.clipDepth = e.clipDepth + 1;
    }
    for (auto& child : object.children()) visit(*child, childFrame(frame, *child), below, out);
}

// A nested canvas is reached through the outer one's tree; starting from it as well would list its
// elements twice.
bool insideAnotherCanvas(const GameObject& object) {
    for (const GameObject* p = object.parent(); p; p = p->parent())
        if (p->getBehaviour<Canvas>()) return true;
    return false;
}

}  // namespace

void collectUiElements(const Engine& engine, std::vector<UiElement>& out) {
    // Pointers into the list from an earlier call are dead from here on.
    out.clear();
    // Being static, they are shared by all calls, so two threads must not lay out at once.
    static std::vector<Canvas*> found, canvases;  // laid out every frame: the lists keep their memory
    found.clear();
    canvases.clear();
    engine.collectAll(found);
    for (Canvas* c : found)
        if (c->isActiveAndEnabled() && !insideAnotherCanvas(c->gameObject())) canvases.push_back(c);
    // By sorting order, scene order among equals; an insertion sort needs no buffer, and there are few.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    for (Canvas* c : canvases) visit(c->gameObject(), canvasFrame(), UiElement{}, out);
}

}  // namespace cc
