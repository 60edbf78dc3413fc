#pragma once
// A circle, radius in the object's local units (scaled by the larger of its scale factors).
#include "engine/physics/Collider.h"

namespace cc {

class CircleCollider : public Collider {
public:
    static void describe(TypeInfo<CircleCollider>& t);

    float radius() const { return radius_; }
    /// Resizes in place: contacts the circle has stay and are pushed apart over the next steps.
    void setRadius(float r);

protected:
    void buildShapes(ShapeBuilder& shapes) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace cc
