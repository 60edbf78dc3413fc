#pragma once
// Turns a collider's shapes, given in its object's local space, into Box2D fixtures on the body
// that owns it. The body frame is the owning object's world pose (without scale); the collider's
// own transform (position, rotation, scale under that object) is baked into the shapes.
// Engine-internal.
#include <optional>
#include <vector>

#include "engine/physics/detail/Box2DConvert.h"

namespace cc {

class GameObject;

class ShapeBuilder {
public:
    ShapeBuilder(const GameObject& colliderObject, Vec2 bodyPosition, float bodyRotationDeg, const b2FixtureDef& base);

    void addCircle(Vec2 localCenter, float localRadius);
    /// A convex polygon of 3 to 8 points (any winding). Degenerate outlines are skipped with a log line.
    void addPolygon(const std::vector<Vec2>& localPoints);
    /// A two-sided segment.
    void addEdge(Vec2 a, Vec2 b);

    /// Body-local point of a point in the collider object's local space.
    Vec2 toBody(Vec2 local) const;
    /// The factor applied to radii (the larger absolute scale).
    float radiusScale() const { return radiusScale_; }

    /// Creates the fixtures on `body`, each carrying `userData`, and lists them in `out` (emptied
    /// first; its memory is reused when a collider is switched back on).
    void createOn(b2Body* body, uintptr_t userData, std::vector<b2Fixture*>& out) const;

private:
    const GameObject& object_;
    Vec2 bodyPosition_;
    float bodyRotation_;
    float radiusScale_;
    b2FixtureDef base_;
    // Most colliders are one shape, so the first of each kind is kept in place and building one
    // allocates nothing; further ones go into a list, in the order they were added.
    template <class Shape>
    struct Shapes {
        std::optional<Shape> first;
        std::vector<Shape> more;
        void add(const Shape& s) {
            if (first) more.push_back(s);
            else first = s;
        }
        template <class F>
        void each(F&& f) const {
            if (first) f(*first);
            for (const Shape& s : more) f(s);
        }
    };
    Shapes<b2CircleShape> circles_;
    Shapes<b2PolygonShape> polygons_;
    Shapes<b2EdgeShape> edges_;
};

}  // namespace cc
