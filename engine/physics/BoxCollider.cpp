/*
 * Describes a rectangle to the physics as a four-cornered polygon, marked for rebuilding when its
 * size is set.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/ShapeBuilder.h"

namespace cc {

void BoxCollider::describe(TypeInfo<BoxCollider>& t) { t.inherit<Collider>().field("size", &BoxCollider::size_); }

void BoxCollider::setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
}

void BoxCollider::buildShapes(ShapeBuilder& shapes) const {
    // Size 2 by 1 at offset (3, 0) spans x 2 to 4 and y -0.5 to 0.5.
    Vec2 h = size_ * 0.5f, o = offset();
    shapes.addPolygon({o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}});
}

}  // namespace cc
