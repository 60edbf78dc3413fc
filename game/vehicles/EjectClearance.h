#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

class PlayerMovement;

/// Signed distance from `p` to the convex polygon `points` (any winding): negative inside.
float convexDistance(const std::vector<cc::Vec2>& points, cc::Vec2 p);

/// How far the rider's body is from the vehicle's outline (the hull and seat colliders on the
/// vehicle's own children): the least distance from a body part's centre to one of those shapes,
/// negative when a part is inside one. A large number when either has nothing to measure.
float riderClearance(const cc::GameObject& vehicle, const PlayerMovement& rider);
