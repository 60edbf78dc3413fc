#pragma once
// A scroll view: its own rectangle is the viewport, `content` (a descendant) is moved by dragging
// along the enabled axes. The normalised position is 0 with the content's left (bottom) edge at
// the viewport's and 1 with its right (top) edge at the viewport's. Clamped views keep the
// content from leaving those bounds while dragging and when the position is set; unrestricted
// views leave bounds to game code. Children are clipped to the viewport when `clipContent` is on.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace cc {

class ScrollView : public Behaviour {
public:
    enum class Movement { Clamped, Unrestricted };

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    Movement movementType = Movement::Clamped;
    bool clipContent = true;
    std::vector<HandlerCall> onBeginDrag, onEndDrag;
    UIEvent dragBeginListeners, dragEndListeners;

    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float value) { setNormalized(1, value); }
    bool isDragging() const { return dragging_; }

    /// Drag phases in canvas units (y up); the UI's pointer routing calls these.
    void beginDrag(Vec2 canvasPoint);
    void drag(Vec2 canvasPoint);
    void endDrag();

    static void describe(TypeInfo<ScrollView>& t) {
        t.field("content", &ScrollView::content)
            .field("horizontal", &ScrollView::horizontal)
            .field("vertical", &ScrollView::vertical)
            .enumField("movementType", &ScrollView::movementType, {"clamped", "unrestricted"})
            .field("clipContent", &ScrollView::clipContent)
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

    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
};

}  // namespace cc
