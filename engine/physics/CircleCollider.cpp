/*
 * Describes a circle to the physics and prefers changing the live shape over rebuilding it.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/physics/detail/ShapeBuilder.h"

namespace cc {

void CircleCollider::describe(TypeInfo<CircleCollider>& t) {
    t.inherit<Collider>().field("radius", &CircleCollider::radius_);
}

void CircleCollider::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    // The in-place resize returns false when there is no single circle fixture yet; the shape is
    // then marked for building.
    if (!resizeCircleInPlace(radius_)) shapeChanged();
}

void CircleCollider::buildShapes(ShapeBuilder& shapes) const { shapes.addCircle(offset(), radius_); }

}  // namespace cc
