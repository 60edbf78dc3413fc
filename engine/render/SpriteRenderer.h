#pragma once
// Draws a vector sprite at its object's pose in the world, tinted by `color`. Higher
// `sortingOrder` draws on top; equal orders draw in scene order. A disabled renderer draws nothing.
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class SpriteRenderer : public Behaviour {
public:
    using FoundByOwnType = SpriteRenderer;  // looked up on every drawn object each frame
    SpriteRef sprite;
    Color color;
    int sortingOrder = 0;
    bool flipX = false, flipY = false;

    /// The picture's size in world units at scale 1 (zero without a picture).
    Vec2 spriteSize() const { return sprite.size(); }

    static void describe(TypeInfo<SpriteRenderer>& t) {
        t.field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("sortingOrder", &SpriteRenderer::sortingOrder)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY);
    }
};

}  // namespace cc
