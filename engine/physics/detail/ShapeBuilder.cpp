/*
 * Collects circles, polygons and edges given in a collider object's local space, converting each
 * point to the body's frame as it is added. Shapes that are too small or malformed are enlarged,
 * skipped or logged at that stage, so createOn only walks the stored lists and makes one fixture
 * per shape.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace cc {

ShapeBuilder::ShapeBuilder(const GameObject& colliderObject, Vec2 bodyPosition, float bodyRotationDeg,
                           const b2FixtureDef& base)
    : object_(colliderObject), bodyPosition_(bodyPosition), bodyRotation_(bodyRotationDeg), base_(base) {
    // Box2D circles cannot become ellipses, so one factor serves both axes: a scale of (2, -3)
    // gives 3.
    Vec2 s = colliderObject.transform().lossyScale();
    radiusScale_ = std::max(std::fabs(s.x), std::fabs(s.y));
}

Vec2 ShapeBuilder::toBody(Vec2 local) const {
    Vec2 world = object_.transform().transformPoint(local);
    return rotateDeg(world - bodyPosition_, -bodyRotation_);
}

void ShapeBuilder::addCircle(Vec2 localCenter, float localRadius) {
    b2CircleShape c;
    c.m_p = toB2(toBody(localCenter));
    // The floor keeps a usable circle even when the scale is zero.
    c.m_radius = std::max(localRadius * radiusScale_, b2_linearSlop);
    circles_.add(c);
}

// Shoelace sum: positive for counter-clockwise points, negative for clockwise, so the caller
// compares the absolute value.
static float signedArea(const b2Vec2* p, size_t n) {
    float a = 0;
    for (size_t i = 0; i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
    return 0.5f * a;
}

void ShapeBuilder::addPolygon(const std::vector<Vec2>& localPoints) {
    // This check also keeps the fixed-size array below from overflowing.
    if (localPoints.size() < 3 || localPoints.size() > b2_maxPolygonVertices) {
        logError(object_.path() + ": a polygon collider needs 3 to 8 points, has " + std::to_string(localPoints.size()));
        return;
    }
    b2Vec2 pts[b2_maxPolygonVertices];
    size_t n = 0;
    for (Vec2 p : localPoints) pts[n++] = toB2(toBody(p));
    // Measured after the transform, so an outline flattened by a zero scale is caught before it
    // reaches Set.
    if (std::fabs(signedArea(pts, n)) < 1e-5f) {
        logError(object_.path() + ": a polygon collider's points enclose no area; collider skipped");
        return;
    }
    b2PolygonShape poly;
    poly.Set(pts, int32(n));
    polygons_.add(poly);
}

void ShapeBuilder::addEdge(Vec2 a, Vec2 b) {
    b2Vec2 pa = toB2(toBody(a)), pb = toB2(toBody(b));
    if (b2DistanceSquared(pa, pb) < b2_linearSlop * b2_linearSlop) return;  // Box2D rejects tiny segments
    b2EdgeShape e;
    e.SetTwoSided(pa, pb);
    edges_.add(e);
}

void ShapeBuilder::createOn(b2Body* body, uintptr_t userData, std::vector<b2Fixture*>& out) const {
    out.clear();
    b2FixtureDef def = base_;
    def.userData.pointer = userData;
    auto add = [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so the pointer need only last for the call.
        def.shape = &shape;
        out.push_back(body->CreateFixture(&def));
    };
    circles_.each(add);
    polygons_.each(add);
    edges_.each(add);
}

}  // namespace cc
