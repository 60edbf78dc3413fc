#pragma once
// A rectangle of `size` centred on the offset, in the object's local space.
#include "engine/physics/Collider.h"

namespace cc {

class BoxCollider : public Collider {
public:
    static void describe(TypeInfo<BoxCollider>& t);

    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    void buildShapes(ShapeBuilder& shapes) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace cc
