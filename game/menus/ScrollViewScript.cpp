/*
 * Clamps the content's x every frame and leaves y alone; min must not exceed max.
 */
#include "game/menus/ScrollViewScript.h"

#include <algorithm>

void ScrollViewScript::update() {
    if (!rectContent) return;
    cc::Vec2 p = rectContent->anchoredPosition();
    rectContent->setAnchoredPosition({std::clamp(p.x, min, max), p.y});
}
