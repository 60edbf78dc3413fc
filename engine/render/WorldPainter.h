#pragma once
// Draws the world through the main camera: the camera's background over the view, then every
// visible sprite and particle, ordered by sorting order and then scene order. An opaque square box
// that spans the view's width (a backdrop's sky band, its ground) hides its rows from everything
// drawn before it, so those rows of the earlier sprites are left out: the picture is the same, with
// fewer pixels drawn over again.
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
        Affine2 toPixels;       // a sprite's map to window pixels
        float top = 0, bottom = 0;  // the pixel rows of it that nothing drawn later hides
    };
    /// Pixel rows that an opaque fill drawn later covers across the whole view.
    struct Rows {
        float top, bottom;
    };
    void collect();
    /// Each item's rows left to draw, from the last item to the first; returns the rows of the
    /// background left to fill.
    Rows findHiddenRows(const Letterbox& view);
    /// Adds the rows that the sprite's opaque full-width boxes cover to hidden_.
    void addCoveredRows(const Item& item, const Letterbox& view);
    /// The first and last rows of the view not in hidden_ (top > bottom when there are none).
    Rows rowsLeft(const Letterbox& view) const;
    Engine& engine_;
    std::vector<Rows> hidden_;  // sorted by top, none overlapping
    // Kept from frame to frame, so collecting what to draw does not allocate.
    std::vector<Item> items_;
    std::vector<Vec2> outline_;  // a particle's disc, reused for every particle of every frame
    std::vector<SpriteRenderer*> sprites_;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace cc
