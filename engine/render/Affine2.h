#pragma once
// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. Drawing composes these from the
// object tree (world) or the UI rectangles (canvas) down to window pixels.
#include "engine/scene/Math.h"

namespace cc {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 rotationDeg(float deg);
    /// Translate ∘ rotate ∘ scale: the local-to-parent map of a transform.
    static Affine2 trs(Vec2 t, float deg, Vec2 s);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This map after `o`: (this * o).apply(p) == apply(o.apply(p)).
    Affine2 operator*(const Affine2& o) const;
    float determinant() const { return a * d - b * c; }
    /// The inverse map; a degenerate map (zero scale) gives the identity, so hit tests simply miss.
    Affine2 inverse() const;
    /// The geometric mean of the two axis scales: how many target units one source unit spans.
    float uniformScale() const;
};

}  // namespace cc
