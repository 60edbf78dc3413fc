/*
 * Turns shapes into point outlines for a given pixel scale and checks polygons for convexity. The
 * round outlines are built from arcs whose number of segments follows from their radius in pixels,
 * so one shape gets more points the larger it is drawn. Outline functions append to the caller's
 * list and never clear it.
 */
#include "engine/render/VectorSprite.h"

#include <algorithm>
#include <cmath>

namespace cc {

// A chord across an angle s strays from its arc by r * (1 - cos(s / 2)); this solves for the s
// that gives the tolerance. A radius of 10 pixels allows steps of about 0.448 radians, so a full
// circle takes 15 segments.
int arcSegments(float radiusPixels, float arcRadians) {
    constexpr float kTolerance = 0.25f;
    // Smaller radii would push the argument of acos below -1, and a zero radius would divide by
    // zero.
    if (radiusPixels <= kTolerance) return 2;
    float step = 2.0f * std::acos(1.0f - kTolerance / radiusPixels);
    // The floor on the step avoids a division by zero when a huge radius rounds it to nothing. The
    // upper clamp wins over the tolerance: a full circle beyond a radius of about 830 pixels
    // strays further.
    int n = int(std::ceil(arcRadians / std::max(step, 0.01f)));
    return std::clamp(n, 2, kMostArcSegments);
}

namespace {

// Both ends are included, so n segments give n + 1 points.
void appendArc(Vec2 c, float r, float from, float to, float pixelsPerUnit, std::vector<Vec2>& out) {
    int n = arcSegments(r * pixelsPerUnit, to - from);
    for (int i = 0; i <= n; ++i) {
        float t = from + (to - from) * float(i) / float(n);
        out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
}

// Leaves out the end point, which would repeat the first, and keeps tiny circles at eight points
// or more.
void circleOutline(Vec2 c, float r, float pixelsPerUnit, std::vector<Vec2>& out) {
    int n = std::max(8, arcSegments(r * pixelsPerUnit, 2 * kPi));
    for (int i = 0; i < n; ++i) {
        float t = 2 * kPi * float(i) / float(n);
        out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
}

void capsuleOutline(Vec2 a, Vec2 b, float r, float pixelsPerUnit, std::vector<Vec2>& out) {
    Vec2 axis = b - a;
    // Coinciding centres give no direction to turn the half circles by.
    if (axis.lengthSquared() < 1e-12f) return circleOutline(a, r, pixelsPerUnit, out);
    float angle = std::atan2(axis.y, axis.x);
    appendArc(b, r, angle - kPi / 2, angle + kPi / 2, pixelsPerUnit, out);
    appendArc(a, r, angle + kPi / 2, angle + 3 * kPi / 2, pixelsPerUnit, out);
}

void boxOutline(Vec2 c, Vec2 size, float r, float pixelsPerUnit, std::vector<Vec2>& out) {
    float hx = size.x / 2, hy = size.y / 2;
    // A radius above half the shorter side would make the corners overlap: a 4 by 2 box with
    // radius 3 is drawn with radius 1, its short ends fully round.
    r = std::clamp(r, 0.0f, std::min(hx, hy));
    if (r <= 0) {
        out.insert(out.end(), {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}});
        return;
    }
    appendArc({c.x + hx - r, c.y - hy + r}, r, -kPi / 2, 0, pixelsPerUnit, out);
    appendArc({c.x + hx - r, c.y + hy - r}, r, 0, kPi / 2, pixelsPerUnit, out);
    appendArc({c.x - hx + r, c.y + hy - r}, r, kPi / 2, kPi, pixelsPerUnit, out);
    appendArc({c.x - hx + r, c.y - hy + r}, r, kPi, 3 * kPi / 2, pixelsPerUnit, out);
}

}  // namespace

void shapeOutline(const SpriteShape& shape, float pixelsPerUnit, std::vector<Vec2>& out) {
    switch (shape.kind) {
    case ShapeKind::Polygon: out.insert(out.end(), shape.points.begin(), shape.points.end()); break;
    case ShapeKind::Circle: circleOutline(shape.center, shape.radius, pixelsPerUnit, out); break;
    case ShapeKind::Capsule: capsuleOutline(shape.a, shape.b, shape.radius, pixelsPerUnit, out); break;
    case ShapeKind::Box: boxOutline(shape.center, shape.size, shape.radius, pixelsPerUnit, out); break;
    }
}

// Each point is compared with the last one kept, then the end with the front: A, A, B, A becomes
// A, B. Points within a millionth of a unit count as the same.
std::vector<Vec2> withoutRepeatedPoints(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (Vec2 p : points)
        if (out.empty() || (p - out.back()).lengthSquared() > 1e-12f) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).lengthSquared() <= 1e-12f) out.pop_back();
    return out;
}

bool isConvexPolygon(const std::vector<Vec2>& points) {
    std::vector<Vec2> p = withoutRepeatedPoints(points);
    size_t n = p.size();
    if (n < 3) return false;
    int sign = 0;
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 e1 = p[(i + 1) % n] - p[i], e2 = p[(i + 2) % n] - p[(i + 1) % n];
        float cr = Vec2::cross(e1, e2);
        // Sums to twice the signed area.
        area += Vec2::cross(p[i], p[(i + 1) % n]);
        if (std::fabs(cr) < 1e-9f) continue;  // collinear neighbours are harmless
        int s = cr > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    if (sign == 0 || std::fabs(area) < 1e-9f) return false;
    // A star polygon turns the same way at every corner but winds more than once.
    float turn = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 e1 = p[(i + 1) % n] - p[i], e2 = p[(i + 2) % n] - p[(i + 1) % n];
        turn += std::atan2(Vec2::cross(e1, e2), Vec2::dot(e1, e2));
    }
    // A square's four quarter turns make 360 degrees and pass; a five-pointed star's five turns of
    // 144 degrees make 720 and fail.
    return std::fabs(std::fabs(turn) - 2 * kPi) < 0.01f;
}

}  // namespace cc
