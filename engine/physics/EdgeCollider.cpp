/*
 * Turns a list of object-local points into edge shapes; setPoints only stores the points and asks
 * for a rebuild, and buildShapes reads them whenever the fixtures are made.
 */
#include "engine/physics/EdgeCollider.h"

#include "engine/physics/detail/ShapeBuilder.h"

namespace cc {

void readValue(EdgePath& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    std::vector<Vec2> points;
    readValue(points, j, ctx, ptr);
    if (points.size() < 2) ctx.fail(ptr, "a chain of at least 2 points", j);
    out.points = std::move(points);
}

void EdgeCollider::describe(TypeInfo<EdgeCollider>& t) { t.inherit<Collider>().field("points", &EdgeCollider::path_); }

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    path_.points = std::move(points);
    shapeChanged();
}

void EdgeCollider::buildShapes(ShapeBuilder& shapes) const {
    // Writing the bound as i + 1 avoids size() - 1, which would wrap on an empty list: 3 points
    // give 2 segments, 1 or 0 give none.
    for (size_t i = 0; i + 1 < path_.points.size(); ++i)
        shapes.addEdge(path_.points[i] + offset(), path_.points[i + 1] + offset());
}

}  // namespace cc
