#pragma once
// An open chain of two-sided segments through `points` (object-local): ground, ramps, walls.
// The chain counts as one collider: a body resting across two segments starts one contact.
#include <vector>

#include "engine/physics/Collider.h"

namespace cc {

/// The points of an edge chain; content with fewer than 2 points is a load error.
struct EdgePath {
    std::vector<Vec2> points;
};
void readValue(EdgePath& out, const Json& j, LoadContext& ctx, const std::string& ptr);

class EdgeCollider : public Collider {
public:
    static void describe(TypeInfo<EdgeCollider>& t);

    const std::vector<Vec2>& points() const { return path_.points; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(ShapeBuilder& shapes) const override;

private:
    EdgePath path_{{{-0.5f, 0}, {0.5f, 0}}};
};

}  // namespace cc
