#pragma once
// A scroll view: its own rectangle is the viewport, `content` (a descendant) is moved by dragging
// along the enabled axes. The normalised position is 0 with the content's left (bottom) edge at
// the viewport's and 1 with its right (top) edge at the viewport's. Clamped views keep the
// content from leaving those bounds while dragging and when the position is set; unrestricted
// views leave bounds to game code. Children are clipped to the viewport when `clipContent` is on.
// The mouse wheel scrolls the view under the pointer by `wheelStep` canvas units a notch (along its
// vertical axis when it has one), and the keyboard's focus brings a button inside the view into it.
// Every such move, unlike a drag, is told to `scrolledListeners` once it is made.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UiLayout.h"

namespace cc {

class ScrollView : public Behaviour {
public:
    enum class Movement { Clamped, Unrestricted };

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    Movement movementType = Movement::Clamped;
    bool clipContent = true;
    float wheelStep = 120;  // canvas units a wheel notch moves the content; 0: the view ignores the wheel
    std::vector<HandlerCall> onBeginDrag, onEndDrag;
    UIEvent dragBeginListeners, dragEndListeners, scrolledListeners;

    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float value) { setNormalized(1, value); }
    bool isDragging() const { return dragging_; }

    /// Drag phases in canvas units (y up); the UI's pointer routing calls these.
    void beginDrag(Vec2 canvasPoint);
    void drag(Vec2 canvasPoint);
    void endDrag();

    /// Scrolls by wheel notches: positive (away from the player) shows what lies above, or to
    /// the left in a view that scrolls only sideways.
    void scrollWheel(float notches);
    /// Moves the content the least that brings `canvasBox` (a part of it, in canvas units) inside
    /// the viewport, a small margin in from its edges.
    void reveal(const UiRect& canvasBox);

    static void describe(TypeInfo<ScrollView>& t) {
        t.field("content", &ScrollView::content)
            .field("horizontal", &ScrollView::horizontal)
            .field("vertical", &ScrollView::vertical)
            .enumField("movementType", &ScrollView::movementType, {"clamped", "unrestricted"})
            .field("clipContent", &ScrollView::clipContent)
            .field("wheelStep", &ScrollView::wheelStep)
            .field("onBeginDrag", &ScrollView::onBeginDrag)
            .field("onEndDrag", &ScrollView::onEndDrag);
    }

protected:
    void onDisable() override;

private:
    struct Span {
        float viewMin, viewSize, contentMin, contentSize, unitsPerLocal;
    };
    bool span(int axis, Span& out) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float value);
    void clampAxis(int axis);
    /// Moves the content by `canvasDelta` along the enabled axes, within bounds when clamped.
    void moveContent(Vec2 canvasDelta);

    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
};

}  // namespace cc
