/*
 * Each shape takes one path here: it is outlined as a convex polygon in its own units, cut by a
 * half-plane if a clip is given, then handed to the draw list with the matrix that takes it to
 * pixels. A plain rectangle joins that path as a temporary box shape. Clipping comes before the
 * matrix, so a clip's limit is in the shape's units, not in pixels.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>

namespace cc {

namespace {

// Under uneven scale the more stretched axis decides how finely curves are outlined: axis lengths
// 2 and 5 give 5.
float largestAxisScale(const Affine2& m) {
    return std::max(Vec2{m.a, m.b}.length(), Vec2{m.c, m.d}.length());
}

void paintShape(DrawList& list, const SpriteShape& shape, const Affine2& toPixels, float pixelsPerUnit, Color color,
                const FillClip* clip) {
    thread_local std::vector<Vec2> outline, clipped;
    outline.clear();
    shapeOutline(shape, pixelsPerUnit, outline);
    if (clip) {
        clipConvex(outline, *clip, clipped);
        list.fillConvex(clipped, toPixels, color);
    } else {
        list.fillConvex(outline, toPixels, color);
    }
}

}  // namespace

void clipConvex(const std::vector<Vec2>& in, const FillClip& clip, std::vector<Vec2>& out) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = in[i], q = in[(i + 1) % n];
        float dp = Vec2::dot(clip.normal, p) - clip.limit, dq = Vec2::dot(clip.normal, q) - clip.limit;
        if (dp <= 0) out.push_back(p);
        // The signs must differ strictly, since a corner on the line is already kept above and
        // would be added twice. With dp = -1 and dq = 3 the cut lies 0.25 of the way from p to q.
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    if (out.size() < 3) out.clear();
}

void paintSprite(DrawList& list, const VectorSprite& sprite, const Affine2& spriteToPixels, Color tint,
                 const FillClip* clip) {
    if (tint.a <= 0) return;
    float ppu = largestAxisScale(spriteToPixels);
    for (const SpriteShape& shape : sprite.shapes) paintShape(list, shape, spriteToPixels, ppu, shape.color * tint, clip);
}

void paintSpriteRows(DrawList& list, const VectorSprite& sprite, const Affine2& spriteToPixels, Color tint,
                     const PixelRows* shapeRows) {
    if (tint.a <= 0) return;
    float ppu = largestAxisScale(spriteToPixels);
    for (size_t i = 0; i < sprite.shapes.size(); ++i) {
        // `shapeRows` needs an entry for each shape, as it is indexed without a count.
        if (shapeRows[i].empty()) continue;
        list.keepRows(shapeRows[i]);
        paintShape(list, sprite.shapes[i], spriteToPixels, ppu, sprite.shapes[i].color * tint, nullptr);
    }
}

void paintRect(DrawList& list, Vec2 min, Vec2 size, float cornerRadius, const Affine2& toPixels, Color color,
               const FillClip* clip) {
    if (color.a <= 0 || size.x <= 0 || size.y <= 0) return;
    SpriteShape box;
    box.kind = ShapeKind::Box;
    box.center = min + size * 0.5f;
    box.size = size;
    box.radius = cornerRadius;
    paintShape(list, box, toPixels, largestAxisScale(toPixels), color, clip);
}

}  // namespace cc
