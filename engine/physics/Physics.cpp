/*
 * Holds the process-wide table of layer pairs that ignore each other, and forwards casts to the
 * current engine's world. Each real change raises a version and stamps the layers involved, so a
 * world can compare the stamps with the version it last saw to find the colliders whose pairs may
 * change.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"

namespace cc {

namespace {

struct LayerMatrix {
    std::array<uint32_t, Layers::kCount> ignored{};  // bit j of row i: layers i and j do not collide
    // 0 means never changed; version starts at 1, so the first change stamps 2.
    std::array<uint64_t, Layers::kCount> changedAt{};
    uint64_t version = 1;
};

LayerMatrix& matrix() {
    static LayerMatrix m;
    return m;
}

bool validLayer(int l) { return l >= 0 && l < Layers::kCount; }

}  // namespace

bool Physics::queriesHitTriggers = true;

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) return;
    LayerMatrix& m = matrix();
    // Leaving here also keeps the version still, so a repeated setting causes no refilter.
    if (getIgnoreLayerCollision(a, b) == ignore) return;  // callers often repeat the same setting
    if (ignore) {
        // Both rows are written to keep the matrix symmetric, so the getter can read row a alone:
        // ignoring 2 and 5 sets bit 5 in row 2 and bit 2 in row 5.
        m.ignored[a] |= 1u << b;
        m.ignored[b] |= 1u << a;
    } else {
        m.ignored[a] &= ~(1u << b);
        m.ignored[b] &= ~(1u << a);
    }
    ++m.version;
    m.changedAt[a] = m.changedAt[b] = m.version;
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    if (!validLayer(a) || !validLayer(b)) return false;
    return (matrix().ignored[a] >> b) & 1u;
}

void Physics::resetLayerCollisions() {
    LayerMatrix& m = matrix();
    bool any = false;
    for (int i = 0; i < Layers::kCount; ++i)
        if (m.ignored[i]) {
            any = true;
            m.ignored[i] = 0;
        }
    if (!any) return;
    ++m.version;
    m.changedAt.fill(m.version);
}

uint64_t Physics::matrixVersion() { return matrix().version; }

// An invalid layer gives 0, below any version, so it reads as never changed.
uint64_t Physics::layerChangeVersion(int layer) { return validLayer(layer) ? matrix().changedAt[layer] : 0; }

std::optional<RaycastHit> Physics::linecast(Vec2 a, Vec2 b, LayerMask mask) {
    return PhysicsWorld::of(Engine::current()).linecast(a, b, mask);
}

std::optional<RaycastHit> Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return PhysicsWorld::of(Engine::current()).raycast(origin, direction, distance, mask);
}

}  // namespace cc
