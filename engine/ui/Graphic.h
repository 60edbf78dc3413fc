#pragma once
// Something the UI draws in its rectangle (an image or a text label). Its colour tints it; a
// graphic with `raycastTarget` catches the pointer, so it blocks what lies beneath it even when
// it is fully transparent.
#include "engine/render/AnimatedVisual.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class Graphic : public Behaviour, public AnimatedVisual {
public:
    Color color;
    bool raycastTarget = true;

    Color animatedColor() const override { return color; }
    void setAnimatedColor(const Color& c) override { color = c; }

    static void describe(TypeInfo<Graphic>& t) {
        t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace cc
