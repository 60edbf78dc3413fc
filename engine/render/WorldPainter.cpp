#include "engine/render/WorldPainter.h"

#include <algorithm>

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

// Particles are drawn as small discs of their own size and colour, in world space.
#ifdef CC_HAVE_PARTICLES
// `outline` is the painter's own list, kept from frame to frame.
void paintParticles(DrawList& list, const ParticleSystem& system, const Affine2& worldToPixels,
                    std::vector<Vec2>& outline) {
    SpriteShape disc;
    disc.kind = ShapeKind::Circle;
    float ppu = worldToPixels.uniformScale();
    for (const Particle& p : system.particles()) {
        if (p.size <= 0) continue;
        disc.center = p.position;
        disc.radius = p.size * 0.5f;
        outline.clear();
        shapeOutline(disc, ppu, outline);
        list.fillConvex(outline, worldToPixels, p.color);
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
}

void WorldPainter::collect() {
    items_.clear();
    size_t seq = 0;
    sprites_.clear();
    engine_.collectAll(sprites_);
    for (SpriteRenderer* s : sprites_)
        if (s->isActiveAndEnabled() && s->sprite && s->color.a > 0) items_.push_back({s->sortingOrder, seq++, s, nullptr});
#ifdef CC_HAVE_PARTICLES
    particles_.clear();
    engine_.collectAll(particles_);
    for (ParticleSystem* p : particles_)
        if (p->isActiveAndEnabled() && !p->particles().empty()) items_.push_back({p->sortingOrder, seq++, nullptr, p});
#endif
    // Sequences are unique, so a plain sort keeps scene order among equals without a temporary buffer.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

void WorldPainter::paint(DrawList& list, const Letterbox& view) {
    Camera* camera = Camera::main(engine_);
    if (!camera) {
        list.fillRect(view.rect(), Color{0, 0, 0, 1});
        return;
    }
    list.fillRect(view.rect(), Color{camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, 1});
    list.pushClip(view.rect());
    Affine2 worldToPixels = camera->worldToPixels(view);
    collect();
    for (const Item& item : items_) {
        if (item.sprite) {
            const SpriteRenderer& s = *item.sprite;
            Affine2 m = worldToPixels * drawnWorldTransform(s.gameObject());
            if (s.flipX || s.flipY) m = m * Affine2::scaling({s.flipX ? -1.0f : 1.0f, s.flipY ? -1.0f : 1.0f});
            paintSprite(list, *s.sprite.get(), m, s.color);
        }
#ifdef CC_HAVE_PARTICLES
        else {
            paintParticles(list, *static_cast<const ParticleSystem*>(item.particles), worldToPixels, outline_);
        }
#endif
    }
    list.popClip();
}

}  // namespace cc
