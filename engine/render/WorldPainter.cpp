/*
 * Draws a frame in two directions over one sorted list of items. It first walks from the frontmost
 * item to the rearmost, noting which pixel rows opaque boxes in front leave visible, then draws
 * the background and the items from back to front, limited to those rows. Collecting, placing and
 * the search for hidden rows must run in that order, because each fills fields of the items or
 * shared lists that the next one reads.
 */
#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/DrawnPose.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/scene/Engine.h"

#if __has_include("engine/render/particles/ParticleSystem.h")
#include "engine/render/particles/ParticleSystem.h"
#define CC_HAVE_PARTICLES 1
#endif

namespace cc {

namespace {

// How far from upright a sprite's map may be for its boxes to count as level rows.
constexpr float kUpright = 1e-6f;

// Particles are drawn as small discs of their own size and colour, in world space.
#ifdef CC_HAVE_PARTICLES
// `outline` is the painter's own list, kept from frame to frame.
void paintParticles(DrawList& list, const ParticleSystem& system, const Affine2& worldToPixels,
                    std::vector<Vec2>& outline) {
    // One disc is refilled for each particle, its outline made as fine as the scale of the map to
    // pixels asks for.
    SpriteShape disc;
    disc.kind = ShapeKind::Circle;
    float ppu = worldToPixels.uniformScale();
    for (const Particle& p : system.particles()) {
        float size = system.sizeOf(p);
        if (size <= 0) continue;
        disc.center = p.position;
        disc.radius = size * 0.5f;
        // The outline function appends, so without this each disc would drag along the points of
        // those before it.
        outline.clear();
        shapeOutline(disc, ppu, outline);
        list.fillConvex(outline, worldToPixels, system.colorOf(p));
    }
}
#endif

}  // namespace

// Room for a course's sprites and the particle systems of its effects, set aside at start so that
// what a crash adds to the picture does not allocate.
WorldPainter::WorldPainter(Engine& engine) : engine_(engine) {
    constexpr size_t kSprites = 1024, kParticleSystems = 128;
    items_.reserve(kSprites + kParticleSystems);
    sprites_.reserve(kSprites);
    particles_.reserve(kParticleSystems);
    outline_.reserve(kMostRoundOutlinePoints);
    constexpr size_t kShapes = 8192, kCoveringBoxes = 64;
    shapeRows_.reserve(kShapes);
    hidden_.reserve(kCoveringBoxes);
}

void WorldPainter::collect() {
    items_.clear();
    size_t seq = 0;
    sprites_.clear();
    engine_.collectAll(sprites_);
    // The later passes read the sprite of an item without a check and rely on this test for it.
    for (SpriteRenderer* s : sprites_)
        if (s->isActiveAndEnabled() && s->sprite && s->color.a > 0) items_.push_back({s->sortingOrder, seq++, s, nullptr, {}});
#ifdef CC_HAVE_PARTICLES
    particles_.clear();
    engine_.collectAll(particles_);
    // Sequence numbers run on from the sprites, so a particle system is drawn over sprites of the
    // same sorting order.
    for (ParticleSystem* p : particles_)
        if (p->isActiveAndEnabled() && !p->particles().empty()) items_.push_back({p->sortingOrder, seq++, nullptr, p, {}});
#endif
    // Sequences are unique, so a plain sort keeps scene order among equals without a temporary buffer.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

void WorldPainter::placeSprites(const Affine2& worldToPixels) {
    size_t shapes = 0;
    for (Item& item : items_) {
        if (!item.sprite) continue;
        const SpriteRenderer& s = *item.sprite;
        item.toPixels = worldToPixels * drawnWorldTransform(s.gameObject());
        // The flip is the right-hand factor, so it acts first and mirrors the sprite about its own
        // pivot, before the object's pose.
        if (s.flipX || s.flipY) item.toPixels = item.toPixels * Affine2::scaling({s.flipX ? -1.0f : 1.0f, s.flipY ? -1.0f : 1.0f});
        // Sprites of 3, 2 and 4 shapes start at entries 0, 3 and 5, and the list ends up with 9.
        // Old values may remain after the resize; the search for hidden rows overwrites every
        // entry.
        item.firstShape = shapes;
        shapes += s.sprite->shapes.size();
    }
    shapeRows_.resize(shapes);
}

void WorldPainter::addCoveredRows(const SpriteShape& shape, const Item& item, const Letterbox& view) {
    const Affine2& m = item.toPixels;
    // Rounded corners and see-through colours let what lies behind show, so such shapes hide
    // nothing.
    if (shape.kind != ShapeKind::Box || shape.radius > 0 || !isOpaque(shape.color * item.sprite->color)) return;
    if (std::fabs(m.b) > kUpright || std::fabs(m.c) > kUpright) return;
    // Flips and the camera's map can swap the corners, so neither is taken to be the upper or the
    // left one.
    Vec2 p = m.apply(shape.center - shape.size * 0.5f), q = m.apply(shape.center + shape.size * 0.5f);
    // A box that stops short of either side leaves columns where earlier shapes still show.
    if (std::min(p.x, q.x) > float(view.x) || std::max(p.x, q.x) < float(view.x + view.width)) return;
    // A pixel of margin on either side: the rows kept overlap the box a little.
    PixelRows covered{std::min(p.y, q.y) + 1, std::max(p.y, q.y) - 1};
    // A box from 100 to 140 covers rows 101 to 139; one less than two pixels high covers none.
    if (covered.empty()) return;
    auto at = std::lower_bound(hidden_.begin(), hidden_.end(), covered.top,
                               [](const PixelRows& r, float top) { return r.top < top; });
    hidden_.insert(at, covered);
    // Merge the rows that now overlap, keeping them sorted.
    size_t kept = 0;
    // Adding 40-120 to 10-50 and 100-200 gives one entry, 10-200. The write position never passes
    // the read position, so the merge can work in place.
    for (size_t i = 0; i < hidden_.size(); ++i) {
        if (kept > 0 && hidden_[i].top <= hidden_[kept - 1].bottom)
            hidden_[kept - 1].bottom = std::max(hidden_[kept - 1].bottom, hidden_[i].bottom);
        else
            hidden_[kept++] = hidden_[i];
    }
    hidden_.resize(kept);
}

// Trims the view from its two ends only. With rows 0-200 and 300-350 hidden in a view of 0-600,
// the answer is 200-600: a hidden band in the middle is still drawn over. A fully hidden view
// gives a top below its bottom, which is empty.
PixelRows WorldPainter::rowsLeft(const Letterbox& view) const {
    PixelRows left{float(view.y), float(view.y + view.height)};
    for (const PixelRows& r : hidden_)
        if (r.top <= left.top && r.bottom >= left.top) left.top = r.bottom;
    for (auto r = hidden_.rbegin(); r != hidden_.rend(); ++r)
        if (r->top <= left.bottom && r->bottom >= left.bottom) left.bottom = r->top;
    return left;
}

PixelRows WorldPainter::findHiddenRowsOfSprite(Item& item, const Letterbox& view) {
    const std::vector<SpriteShape>& shapes = item.sprite->sprite->shapes;
    // Starts inside out, so the first visible shape sets both ends and a sprite with nothing
    // visible, or without shapes, stays empty.
    PixelRows all{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (size_t i = shapes.size(); i-- > 0;) {
        // Taken before the shape adds its own rows, or an opaque box would hide itself.
        PixelRows left = rowsLeft(view);
        shapeRows_[item.firstShape + i] = left;
        if (!left.empty()) all = {std::min(all.top, left.top), std::max(all.bottom, left.bottom)};
        addCoveredRows(shapes[i], item, view);
    }
    return all;
}

PixelRows WorldPainter::findHiddenRows(const Letterbox& view) {
    hidden_.clear();
    // Particles only receive the rows left to them; they never hide anything behind them.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        item->rows = item->sprite ? findHiddenRowsOfSprite(*item, view) : rowsLeft(view);
    // By now every item has added its boxes, so what is left is where the background shows.
    return rowsLeft(view);
}

void WorldPainter::paint(DrawList& list, const Letterbox& view) {
    Camera* camera = Camera::main(engine_);
    // Without a main camera the view is filled with black and nothing is collected.
    if (!camera) {
        list.fillRect(view.rect(), Color{0, 0, 0, 1});
        return;
    }
    Affine2 worldToPixels = camera->worldToPixels(view);
    collect();
    placeSprites(worldToPixels);
    PixelRows background = findHiddenRows(view);
    if (!background.empty()) {
        PixelRect r = view.rect();
        list.fillRect(PixelRect{r.x, background.top, r.w, background.bottom - background.top},
                      Color{camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, 1});
    }
    list.pushClip(view.rect());
    for (const Item& item : items_) {
        // Also skips sprites without shapes, whose first entry could lie past the end of the row
        // list.
        if (item.rows.empty()) continue;
        if (item.sprite) {
            paintSpriteRows(list, *item.sprite->sprite.get(), item.toPixels, item.sprite->color, &shapeRows_[item.firstShape]);
        }
#ifdef CC_HAVE_PARTICLES
        else {
            // One row range holds for the whole system, as its discs have no rows of their own.
            list.keepRows(item.rows);
            paintParticles(list, *static_cast<const ParticleSystem*>(item.particles), worldToPixels, outline_);
        }
#endif
    }
    // The row limit would otherwise carry over to whatever is drawn into the list next.
    list.keepAllRows();
    list.popClip();
}

}  // namespace cc
