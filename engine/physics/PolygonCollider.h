#pragma once
// A convex polygon of 3 to 8 points in the object's local space (any winding).
#include <vector>

#include "engine/physics/Collider.h"

namespace cc {

/// The outline of a convex polygon; content with fewer than 3 or more than 8 points is a load error.
struct ConvexOutline {
    std::vector<Vec2> points;
};
void readValue(ConvexOutline& out, const Json& j, LoadContext& ctx, const std::string& ptr);

class PolygonCollider : public Collider {
public:
    static void describe(TypeInfo<PolygonCollider>& t);

    const std::vector<Vec2>& points() const { return outline_.points; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(ShapeBuilder& shapes) const override;

private:
    ConvexOutline outline_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

}  // namespace cc
