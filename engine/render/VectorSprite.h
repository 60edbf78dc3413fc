#pragma once
// A picture made of flat-coloured convex shapes, in sprite units with the pivot at the origin.
// Shapes are turned into convex outlines only when drawn, at the pixel size they are drawn at,
// so a sprite stays sharp at any size.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace cc {

enum class ShapeKind { Polygon, Circle, Capsule, Box };

struct SpriteShape {
    ShapeKind kind = ShapeKind::Polygon;
    Color color;
    std::vector<Vec2> points;  // Polygon: convex, counter-clockwise after loading
    Vec2 center;               // Circle, Box
    Vec2 size;                 // Box: full width and height
    Vec2 a, b;                 // Capsule: the two end centres
    float radius = 0;          // Circle, Capsule; Box: corner radius (0 = square corners)
};

struct VectorSprite {
    std::string name;
    /// Width and height of the picture; its rectangle is centred on the pivot (the origin).
    /// World sprites are that many world units big at scale 1; UI images stretch it to their rect.
    Vec2 size{1, 1};
    std::vector<SpriteShape> shapes;
    /// Set on a picture made only once something looks at it through a SpriteRef (a template's
    /// picture in a run that draws nothing); it fills in the size and the shapes.
    std::function<void(VectorSprite&)> makeOnFirstLook;
    /// Whether `size` is already the picture's while it waits to be made (its file's index gave it),
    /// so that asking a SpriteRef only for the size does not make it.
    bool sizeBeforeMade = false;
};

/// Appends the convex outline of `shape` (counter-clockwise, sprite units) to `out`, with enough
/// points that curves deviate less than a quarter pixel when one sprite unit spans
/// `pixelsPerUnit` pixels.
void shapeOutline(const SpriteShape& shape, float pixelsPerUnit, std::vector<Vec2>& out);

/// Points on a circle arc that keep the chord error below a quarter pixel.
int arcSegments(float radiusPixels, float arcRadians);
/// The most segments an arc is drawn with, and so the most points the outline of a round shape has
/// (a box's four corners): room for that much lets an outline be made without allocating.
inline constexpr int kMostArcSegments = 128;
inline constexpr size_t kMostRoundOutlinePoints = 4 * (kMostArcSegments + 1);

/// The points with repeats of the same point (one after the other, or last = first) left out.
std::vector<Vec2> withoutRepeatedPoints(const std::vector<Vec2>& points);

/// Whether the points form a convex polygon with non-zero area (either winding); a point given
/// twice in a row counts once.
bool isConvexPolygon(const std::vector<Vec2>& points);

}  // namespace cc
