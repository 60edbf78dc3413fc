/*
 * Builds, composes and inverts the 2D maps that drawing uses, taking angles in degrees.
 */
#include "engine/render/Affine2.h"

#include <cmath>

namespace cc {

Affine2 Affine2::rotationDeg(float deg) {
    float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::trs(Vec2 t, float deg, Vec2 s) {
    float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = determinant();
    // The determinant is an area scale, so a uniform scale near 1e-6 already counts as degenerate.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales 2 and 8 give sqrt(16) = 4; fabs admits mirrored maps, whose determinant is negative.
float Affine2::uniformScale() const { return std::sqrt(std::fabs(determinant())); }

}  // namespace cc
