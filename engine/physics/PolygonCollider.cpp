/*
 * Loads, replaces and builds a convex outline; buildShapes adds the collider's offset to each
 * point before handing the polygon to the ShapeBuilder.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/detail/ShapeBuilder.h"

namespace cc {

void readValue(ConvexOutline& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    std::vector<Vec2> points;
    readValue(points, j, ctx, ptr);
    // Three points are the fewest that enclose an area, and 8 is Box2D's default vertex limit for
    // one polygon.
    if (points.size() < 3 || points.size() > 8) ctx.fail(ptr, "a convex outline of 3 to 8 points", j);
    out.points = std::move(points);
}

void PolygonCollider::describe(TypeInfo<PolygonCollider>& t) {
    t.inherit<Collider>().field("points", &PolygonCollider::outline_);
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    outline_.points = std::move(points);
    shapeChanged();
}

void PolygonCollider::buildShapes(ShapeBuilder& shapes) const {
    std::vector<Vec2> pts;
    for (Vec2 p : outline_.points) pts.push_back(p + offset());
    shapes.addPolygon(pts);
}

}  // namespace cc
