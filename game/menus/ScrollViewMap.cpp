/*
 * Picks horizontal limits from the screen's aspect once at start, then clamps the content to them
 * every frame.
 */
#include "game/menus/ScrollViewMap.h"

#include <algorithm>

#include "engine/render/Screen.h"

ScrollViewMap::Bounds ScrollViewMap::boundsForScreen(float width, float height) {
    float aspect = width / height;
    // 1024 by 768 gives 1.3333, which rounds to 133, and 133 / 100 is the same float as 1.33f, so
    // the exact comparison holds.
    float rounded = float(cc::roundHalfEven(double(aspect * 100.0f))) / 100.0f;
    if (rounded == 1.33f) return {-1800, 200};
    if (rounded == 1.5f) return {-1700, 100};
    return {-1600, 0};
}

void ScrollViewMap::EnableCamera() {
    cc::Vec2 screen = cc::screenSize(engine());
    Bounds b = boundsForScreen(screen.x, screen.y);
    minX = b.minX;
    maxX = b.maxX;
}

void ScrollViewMap::update() {
    if (!rectContent) return;
    cc::Vec2 p = rectContent->anchoredPosition();
    rectContent->setAnchoredPosition({std::clamp(p.x, minX, maxX), p.y});
}
