#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

/// Keeps a scrolling content's horizontal position within [min, max], every frame.
class ScrollViewScript : public cc::Behaviour {
public:
    cc::Ref<cc::RectTransform> rectContent;
    float min = 0;
    float max = 0;

    static void describe(cc::TypeInfo<ScrollViewScript>& t) {
        t.field("rectContent", &ScrollViewScript::rectContent)
            .field("min", &ScrollViewScript::min)
            .field("max", &ScrollViewScript::max);
    }

protected:
    void update() override;
};
