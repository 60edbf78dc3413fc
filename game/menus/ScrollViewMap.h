#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

/// Keeps the map panel's scrolling content within horizontal bounds that suit the screen's shape,
/// chosen when the view starts (whatever the scene data holds).
class ScrollViewMap : public cc::Behaviour {
public:
    cc::Ref<cc::RectTransform> rectContent;
    float minX = 0;
    float maxX = 0;

    struct Bounds {
        float minX, maxX;
    };
    /// The bounds for a screen of this many pixels: by its aspect rounded to two decimals (halves
    /// to even), 4:3 and 3:2 screens get their own, every other shape the widescreen ones.
    static Bounds boundsForScreen(float width, float height);

    static void describe(cc::TypeInfo<ScrollViewMap>& t) {
        t.field("rectContent", &ScrollViewMap::rectContent).field("minX", &ScrollViewMap::minX).field("maxX", &ScrollViewMap::maxX);
    }

protected:
    void start() override { EnableCamera(); }
    void update() override;

private:
    void EnableCamera();
};
