#pragma once
// Draws the world through the main camera: the camera's background over the view, then every
// visible sprite and particle, ordered by sorting order and then scene order. An opaque square box
// that spans the view's width (a backdrop's sky band, its ground) hides its rows from everything
// drawn before it, in its own sprite and the ones before, so those rows are left out of the earlier
// shapes: the picture is the same, with fewer pixels drawn over again.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace cc {

class Engine;
class ParticleSystem;
class SpriteRenderer;
struct SpriteShape;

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
        size_t firstShape = 0;  // a sprite's first entry in shapeRows_
        PixelRows rows{};       // the pixel rows of it that nothing drawn later hides
    };
    void collect();
    /// Each sprite's map to pixels and its place in shapeRows_.
    void placeSprites(const Affine2& worldToPixels);
    /// The rows left to draw of each shape and item, from the last to the first; returns the rows
    /// of the background left to fill.
    PixelRows findHiddenRows(const Letterbox& view);
    /// The rows of each shape of a sprite left to draw, from its last shape to its first, adding
    /// the rows that its opaque full-width boxes cover to hidden_; returns the rows of them all.
    PixelRows findHiddenRowsOfSprite(Item& item, const Letterbox& view);
    /// Adds the rows the shape covers across the whole view to hidden_, when it is an opaque box.
    void addCoveredRows(const SpriteShape& shape, const Item& item, const Letterbox& view);
    /// The first and last rows of the view not in hidden_ (empty when there are none).
    PixelRows rowsLeft(const Letterbox& view) const;
    Engine& engine_;
    std::vector<PixelRows> hidden_;     // pixel rows an opaque fill drawn later covers across the
                                        // view, sorted by top, none overlapping
    std::vector<PixelRows> shapeRows_;  // the rows of every sprite shape left to draw
    // Kept from frame to frame, so collecting what to draw does not allocate.
    std::vector<Item> items_;
    std::vector<Vec2> outline_;  // a particle's disc, reused for every particle of every frame
    std::vector<SpriteRenderer*> sprites_;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace cc
