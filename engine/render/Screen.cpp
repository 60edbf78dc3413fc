/*
 * Gives the game's screen size from the render system, or the canvas reference size when the
 * engine has none.
 */
#include "engine/render/Screen.h"

#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"

namespace cc {

Vec2 screenSize(const Engine& engine) {
    if (const RenderSystem* r = engine.system<RenderSystem>()) return r->screenSize();
    return {kCanvasWidth, kCanvasHeight};
}

}  // namespace cc
