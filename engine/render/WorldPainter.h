#pragma once
// Draws the world through the main camera: the camera's background over the view, then every
// visible sprite and particle, ordered by sorting order and then scene order.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace cc {

class Engine;
class ParticleSystem;
class SpriteRenderer;

class WorldPainter {
public:
    explicit WorldPainter(Engine& engine);
    void paint(DrawList& list, const Letterbox& view);

private:
    struct Item {
        int order;
        size_t sequence;
        const SpriteRenderer* sprite;
        const void* particles;  // a particle system, when sprite is null
    };
    void collect();
    Engine& engine_;
    // Kept from frame to frame, so collecting what to draw does not allocate.
    std::vector<Item> items_;
    std::vector<Vec2> outline_;  // a particle's disc, reused for every particle of every frame
    std::vector<SpriteRenderer*> sprites_;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace cc
