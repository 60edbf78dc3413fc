/*
 * Measures how close a rider's body parts are to the solid shapes of a vehicle. riderClearance
 * takes the outline of each child in that child's own space, brings every part's position into the
 * same space and keeps the least signed distance convexDistance returns. Nothing in the scene is
 * changed.
 */
#include "game/vehicles/EjectClearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "game/ragdoll/PlayerMovement.h"

float convexDistance(const std::vector<cc::Vec2>& points, cc::Vec2 p) {
    const size_t n = points.size();
    // Fewer than three points enclose nothing; the huge result leaves a caller's running minimum
    // as it was.
    if (n < 3) return std::numeric_limits<float>::max();
    float area = 0;
    for (size_t i = 0; i < n; ++i) area += cc::Vec2::cross(points[i], points[(i + 1) % n]);
    // The sign of the summed cross products tells the winding, so the side test below works for
    // either point order.
    const float winding = area < 0 ? -1.0f : 1.0f;
    bool inside = true;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < n; ++i) {
        const cc::Vec2 a = points[i], b = points[(i + 1) % n];
        const cc::Vec2 ab = b - a;
        // For the square (0,0), (2,0), (2,2), (0,2) and p = (1, 0.5) no product is negative and
        // the nearest edge is 0.5 away, so the result is -0.5.
        if (winding * cc::Vec2::cross(ab, p - a) < 0) inside = false;
        const float len2 = cc::Vec2::dot(ab, ab);
        // Clamping keeps the nearest point on the edge instead of its endless line; a repeated
        // point makes an edge of length zero, where t = 0 avoids a division by zero.
        const float t = len2 > 0 ? std::clamp(cc::Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        nearest = std::min(nearest, (a + ab * t - p).length());
    }
    return inside ? -nearest : nearest;
}

namespace {

/// The outline of a child's solid shape in its own space: a polygon collider's points or a box
/// collider's corners, moved by the collider's offset; empty for anything else.
std::vector<cc::Vec2> outlineOf(const cc::GameObject& o) {
    std::vector<cc::Vec2> points;
    if (const auto* polygon = o.getBehaviour<cc::PolygonCollider>()) {
        for (cc::Vec2 p : polygon->points()) points.push_back(p + polygon->offset());
    } else if (const auto* box = o.getBehaviour<cc::BoxCollider>()) {
        const cc::Vec2 h = box->size() * 0.5f, c = box->offset();
        points = {c + cc::Vec2{-h.x, -h.y}, c + cc::Vec2{h.x, -h.y}, c + cc::Vec2{h.x, h.y}, c + cc::Vec2{-h.x, h.y}};
    }
    return points;
}

}  // namespace

float riderClearance(const cc::GameObject& vehicle, const PlayerMovement& rider) {
    float least = std::numeric_limits<float>::max();
    for (const auto& child : vehicle.children()) {
        const std::vector<cc::Vec2> outline = outlineOf(*child);
        if (outline.empty()) continue;
        for (const auto& part : rider.rg2dchils)
            if (part)
                least = std::min(least, convexDistance(outline, child->transform().inverseTransformPoint(part->transform().position())));
    }
    return least;
}
