/*
 * Waits a short real-time delay, then scales the object once so its sprite fills the main camera's
 * view.
 */
#include "game/effects/BackgroundAutoScale.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

cc::Routine BackgroundAutoScale::fitSoon() {
    co_await cc::waitRealSeconds(kDelay);
    autoScale();
}

void BackgroundAutoScale::autoScale() {
    cc::SpriteRenderer* renderer = gameObject().getBehaviour<cc::SpriteRenderer>();
    if (!renderer) return;
    // Starting from 1 keeps a repeated call from building on the last fit; an axis left alone
    // keeps this 1.
    transform().setLocalScale({1, 1});
    cc::Vec2 picture = renderer->spriteSize();
    cc::Camera* camera = cc::Camera::main(engine());
    if (!camera || picture.x <= 0 || picture.y <= 0) return;
    float s = camera->viewSize;
    cc::Vec2 screen = cc::screenSize(engine());
    if (!noneX) {
        // With view size 5, a 1920 by 1080 screen and a picture 10 wide: 10 / 1080 × 1920 / 10 ≈
        // 1.78.
        xWidth = {((2.0f * s) / screen.y) * screen.x / picture.x, transform().localScale().y};
        transform().setLocalScale(xWidth);
    }
    if (!noneY) {
        yHeight = {transform().localScale().x, (2.0f * s) / picture.y};
        transform().setLocalScale(yHeight);
    }
}
