/*
 * Measures the element from its laid-out frame, or falls back to `size`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiLayout.h"

namespace cc {

Vec2 RectTransform::rectSize() const {
    std::optional<UiFrame> f = uiFrameOf(gameObject());
    return f ? f->rect.size : size;
}

}  // namespace cc
