#pragma once
// Process-wide physics settings and the casts game code calls without holding a world: the layer
// collision matrix (shared by every world of the process) and line/ray casts in the current
// engine's world.
#include <optional>

#include "engine/physics/PhysicsTypes.h"

namespace cc {

class Physics {
public:
    /// Whether colliders on layers a and b stop colliding (both ways). Takes effect from the next
    /// physics step on, also for contacts that already exist: they end then.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
    /// Every layer collides with every layer again (tests; a fresh process starts like this).
    static void resetLayerCollisions();
    /// Counts changes of the matrix; worlds refilter their contacts when it moved.
    static uint64_t matrixVersion();
    /// The version at which layer i last took part in a change.
    static uint64_t layerChangeVersion(int layer);

    /// Whether casts report trigger colliders (true by default).
    static bool queriesHitTriggers;

    /// The nearest collider on the line from a to b whose object's layer is in `mask`.
    static std::optional<RaycastHit> linecast(Vec2 a, Vec2 b, LayerMask mask = kAllLayers);
    /// The nearest collider along `direction` from `origin`, at most `distance` away.
    static std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);
};

}  // namespace cc
