/*
 * Moves `content` behind a viewport and converts between its local position and a 0..1 scroll
 * position. span() measures both rectangles along one axis, and the normalised position, dragging
 * and moveContent rest on it. A drag works from the pointer and content positions stored by
 * beginDrag, so drag() does nothing before that call. The wheel and reveal() share moveContent and
 * are ignored during a drag.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Log.h"
#include "engine/ui/UiLayout.h"

namespace cc {

namespace {

float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

void runCalls(const std::vector<HandlerCall>& calls) {
    // Runs over a copy, so a handler that changes the list does not break the loop.
    std::vector<HandlerCall> snapshot = calls;
    for (const HandlerCall& c : snapshot)
        if (!c.call()) logWarning("scroll view: no handler " + c.handler + " on its target");
}

}  // namespace

// Rectangles are measured in canvas units, but the content's local position is in its parent's
// space, so the parent's frame gives unitsPerLocal. In a parent scaled by 2, 100 canvas units are
// 50 local ones.
bool ScrollView::span(int axis, Span& out) const {
    RectTransform* c = content.get();
    if (!c || !c->gameObject().parent()) return false;
    auto view = uiFrameOf(gameObject());
    auto cont = uiFrameOf(c->gameObject());
    auto holder = uiFrameOf(*c->gameObject().parent());
    if (!view || !cont || !holder) return false;
    UiRect vb = canvasBounds(*view), cb = canvasBounds(*cont);
    Vec2 unit = axis == 0 ? holder->toCanvas.applyVector({1, 0}) : holder->toCanvas.applyVector({0, 1});
    out = {axisOf(vb.min, axis), axisOf(vb.size, axis), axisOf(cb.min, axis), axisOf(cb.size, axis), unit.length()};
    // Callers divide by this, so a parent scaled to nothing counts as unmeasurable.
    return out.unitsPerLocal > 1e-6f;
}

float ScrollView::normalized(int axis) const {
    Span s;
    if (!span(axis, s)) return 0;
    float hidden = s.contentSize - s.viewSize;
    // Content no larger than the view would mean dividing by zero or less, so the answer is one
    // end or the other.
    if (hidden <= 1e-4f) return s.viewMin > s.contentMin ? 1.0f : 0.0f;
    // With a view from 0, 100 wide, and content from -50, 300 wide, this is 50 / 200 = 0.25.
    return (s.viewMin - s.contentMin) / hidden;
}

void ScrollView::setNormalized(int axis, float value) {
    Span s;
    if (!span(axis, s)) return;
    if (movementType == Movement::Clamped) value = clamp01(value);
    float hidden = std::max(0.0f, s.contentSize - s.viewSize);
    float wantedMin = s.viewMin - value * hidden;
    Transform& t = content->transform();
    Vec2 p = t.localPosition();
    setAxis(p, axis, axisOf(p, axis) + (wantedMin - s.contentMin) / s.unitsPerLocal);
    t.setLocalPosition(p);
}

void ScrollView::clampAxis(int axis) {
    float v = normalized(axis);
    if (v < 0 || v > 1) setNormalized(axis, clamp01(v));
}

void ScrollView::beginDrag(Vec2 canvasPoint) {
    if (!content) return;
    dragging_ = true;
    dragStartPointer_ = canvasPoint;
    dragStartContent_ = content->transform().localPosition();
    runCalls(onBeginDrag);
    dragBeginListeners.invoke();
}

void ScrollView::drag(Vec2 canvasPoint) {
    if (!dragging_ || !content) return;
    Vec2 p = dragStartContent_;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        Span s;
        if (!span(axis, s)) continue;
        // Counted from the drag's start, not from the last call, so clamping one step does not
        // shift the content against the pointer later.
        setAxis(p, axis, axisOf(dragStartContent_, axis) + axisOf(canvasPoint - dragStartPointer_, axis) / s.unitsPerLocal);
    }
    // A locked axis keeps its present position, not the one it had when the drag began.
    Vec2 keep = content->transform().localPosition();
    if (!horizontal) p.x = keep.x;
    if (!vertical) p.y = keep.y;
    content->transform().setLocalPosition(p);
    if (movementType == Movement::Clamped) {
        if (horizontal) clampAxis(0);
        if (vertical) clampAxis(1);
    }
}

void ScrollView::endDrag() {
    if (!dragging_) return;
    // Cleared first, so the handlers already see the drag as over.
    dragging_ = false;
    runCalls(onEndDrag);
    dragEndListeners.invoke();
}

void ScrollView::moveContent(Vec2 canvasDelta) {
    if (!content) return;
    Vec2 p = content->transform().localPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Span s;
        if (!(axis == 0 ? horizontal : vertical) || !span(axis, s)) continue;
        setAxis(p, axis, axisOf(p, axis) + axisOf(canvasDelta, axis) / s.unitsPerLocal);
    }
    if (p == content->transform().localPosition()) return;
    content->transform().setLocalPosition(p);
    if (movementType == Movement::Clamped) {
        if (horizontal) clampAxis(0);
        if (vertical) clampAxis(1);
    }
    scrolledListeners.invoke();
}

void ScrollView::scrollWheel(float notches) {
    if (wheelStep <= 0 || notches == 0 || dragging_) return;
    const float distance = notches * wheelStep;
    moveContent(vertical ? Vec2{0, -distance} : Vec2{distance, 0});
}

void ScrollView::reveal(const UiRect& canvasBox) {
    constexpr float kMargin = 16;
    auto view = uiFrameOf(gameObject());
    if (!view || dragging_) return;
    const UiRect vb = canvasBounds(*view);
    Vec2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = axisOf(vb.min, axis) + kMargin, hi = axisOf(vb.max(), axis) - kMargin;
        const float boxLo = axisOf(canvasBox.min, axis), boxHi = axisOf(canvasBox.max(), axis);
        // Past the far edge it moves back; a box larger than the view shows its near edge.
        float d = boxHi > hi ? hi - boxHi : 0.0f;
        // A view of 0..400 leaves 16..384. A box at 390..450 moves by -66; a box at 100..600 would
        // move by -216 and start at -116, so it moves by -84 instead and starts at 16.
        if (boxLo + d < lo) d = lo - boxLo;
        setAxis(delta, axis, d);
    }
    moveContent(delta);
}

void ScrollView::onDisable() { dragging_ = false; }

}  // namespace cc
