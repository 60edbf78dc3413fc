#pragma once
// Turns vector sprites and flat rectangles into fills of a draw list.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/VectorSprite.h"

namespace cc {

/// Keeps the part of a shape where dot(normal, p) <= limit, in the shape's own units: how an
/// image fills only part of its rectangle.
struct FillClip {
    Vec2 normal{1, 0};
    float limit = 0;
};

/// Clips a convex polygon to the half-plane (the result is convex, possibly empty).
void clipConvex(const std::vector<Vec2>& in, const FillClip& clip, std::vector<Vec2>& out);

/// Draws every shape of `sprite`, each colour multiplied by `tint`, through `spriteToPixels`.
void paintSprite(DrawList& list, const VectorSprite& sprite, const Affine2& spriteToPixels, Color tint,
                 const FillClip* clip = nullptr);
/// The same, with shape i kept to the pixel rows `shapeRows[i]` (none drawn when they are empty);
/// the list keeps the last shape's rows after it.
void paintSpriteRows(DrawList& list, const VectorSprite& sprite, const Affine2& spriteToPixels, Color tint,
                     const PixelRows* shapeRows);

/// Draws a rectangle given by its lower-left corner and size in local units, with rounded corners
/// of `cornerRadius` local units.
void paintRect(DrawList& list, Vec2 min, Vec2 size, float cornerRadius, const Affine2& toPixels, Color color,
               const FillClip* clip = nullptr);

}  // namespace cc
