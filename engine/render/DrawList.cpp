/*
 * Records a frame as one ordered list of meshes, texts and clip changes, with the vertices and
 * indices of all fills in shared arrays. A fill is dropped if its bounds miss the view, cut to the
 * kept rows if it crosses them, then appended as triangles to the current mesh item. clear()
 * starts a frame: it drops the clips and the kept rows, so both are set after it, but leaves the
 * text slots in place for reuse.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/VectorSprite.h"

namespace cc {

namespace {
uint8_t toByte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }

constexpr float kAllRows = std::numeric_limits<float>::max();

/// Keeps the part of a convex polygon where side * (y - limit) <= 0.
void cutAtRow(const std::vector<Vec2>& in, float limit, float side, std::vector<Vec2>& out) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = in[i], q = in[(i + 1) % n];
        float dp = side * (p.y - limit), dq = side * (q.y - limit);
        if (dp <= 0) out.push_back(p);
        // Adds the point where the edge crosses the limit. From y = 2 to y = 10 with limit 4 and
        // side 1, dp is -2 and dq is 6, so the point lies 0.25 along, at y = 4. The strict tests
        // keep a corner exactly on the limit from being added twice.
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
}
}  // namespace

// Rounds as the fills do, so both agree: alpha 0.999 becomes byte 255 and is opaque, 0.99 becomes
// 252 and is not.
bool isOpaque(Color color) { return toByte(color.a) == 255; }

PixelRect PixelRect::intersect(const PixelRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Rectangles that do not meet give a zero size, never a negative one: x 0..10 against x 20..25
    // gives a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
    textCount_ = 0;
    clipStack_.clear();
    fills_ = 0;
    keepAllRows();
}

void DrawList::reserve(size_t vertices, size_t texts) {
    // Most labels are one run of a short text: each slot has room for one, and a label copied
    // into a slot reuses it.
    constexpr size_t kRunTextBytes = 128;
    vertices_.reserve(vertices);
    // A polygon of n corners makes n - 2 triangles, so its indices stay under 3n.
    indices_.reserve(3 * vertices);
    items_.reserve(2 * texts + 64);
    scratch_.reserve(kMostRoundOutlinePoints);
    // Each of the two cuts adds at most one corner to a convex polygon.
    rowsCut_.reserve(kMostRoundOutlinePoints + 2);
    rowsHalf_.reserve(kMostRoundOutlinePoints + 2);
    texts_.reserve(texts);
    while (texts_.size() < texts) texts_.emplace_back().runs.emplace_back().text.reserve(kRunTextBytes);
}

DrawList::Item& DrawList::meshItem(bool opaque) {
    // A text or clip in between also starts a new mesh, which keeps the drawing order.
    if (items_.empty() || items_.back().kind != Kind::Mesh || items_.back().opaque != opaque) {
        Item it;
        it.kind = Kind::Mesh;
        it.firstIndex = uint32_t(indices_.size());
        it.opaque = opaque;
        items_.push_back(it);
    }
    return items_.back();
}

void DrawList::keepRows(PixelRows rows) { rows_ = rows; }

void DrawList::keepAllRows() { keepRows({-kAllRows, kAllRows}); }

// Needs at least one point; fillConvex has turned away fewer than three by then. Bounds that just
// touch an edge count as inside.
bool DrawList::outsideView(const Vec2* points, size_t n, float& top, float& bottom) const {
    float left = points[0].x, right = points[0].x;
    top = bottom = points[0].y;
    for (size_t i = 1; i < n; ++i) {
        left = std::min(left, points[i].x), right = std::max(right, points[i].x);
        top = std::min(top, points[i].y), bottom = std::max(bottom, points[i].y);
    }
    if (bottom < rows_.top || top > rows_.bottom) return true;
    if (clipStack_.empty()) return false;
    const PixelRect& c = clipStack_.back();
    return right < c.x || left > c.x + c.w || bottom < c.y || top > c.y + c.h;
}

void DrawList::cutToRows(const Vec2* points, size_t n) {
    rowsCut_.assign(points, points + n);
    // Side -1 keeps y >= top, side 1 keeps y <= bottom. Input and output must be different
    // vectors, because cutAtRow clears its output first.
    cutAtRow(rowsCut_, rows_.top, -1, rowsHalf_);
    cutAtRow(rowsHalf_, rows_.bottom, 1, rowsCut_);
}

void DrawList::fillConvex(const Vec2* points, size_t n, Color color) {
    if (n < 3 || color.a <= 0) return;
    float top, bottom;
    if (outsideView(points, n, top, bottom)) return;
    if (top < rows_.top || bottom > rows_.bottom) {
        cutToRows(points, n);
        if (rowsCut_.size() < 3) return;
        points = rowsCut_.data();
        n = rowsCut_.size();
    }
    uint8_t r = toByte(color.r), g = toByte(color.g), b = toByte(color.b), a = toByte(color.a);
    // Must come before the indices are added, since a new item takes its firstIndex from their
    // current count.
    Item& item = meshItem(a == 255);
    int base = int(vertices_.size());
    for (size_t i = 0; i < n; ++i) vertices_.push_back({points[i].x, points[i].y, r, g, b, a, 0, 0});
    // A fan from the first corner, right only for convex shapes: five corners give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (size_t i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + int(i));
        indices_.push_back(base + int(i) + 1);
    }
    item.indexCount = uint32_t(indices_.size()) - item.firstIndex;
    ++fills_;
}

void DrawList::fillConvex(const std::vector<Vec2>& local, const Affine2& toPixels, Color color) {
    scratch_.resize(local.size());
    for (size_t i = 0; i < local.size(); ++i) scratch_[i] = toPixels.apply(local[i]);
    fillConvex(scratch_.data(), scratch_.size(), color);
}

void DrawList::fillRect(const PixelRect& rc, Color color) {
    Vec2 p[4] = {{rc.x, rc.y}, {rc.x + rc.w, rc.y}, {rc.x + rc.w, rc.y + rc.h}, {rc.x, rc.y + rc.h}};
    fillConvex(p, 4, color);
}

void DrawList::addText(TextDraw text) { addText() = std::move(text); }

// A reused slot still holds an earlier label, so the caller sets every field. The reference lasts
// until the next addText, which may move the slots.
TextDraw& DrawList::addText() {
    Item it;
    it.kind = Kind::Text;
    it.text = textCount_;
    items_.push_back(it);
    if (textCount_ == texts_.size()) texts_.emplace_back();
    return texts_[textCount_++];
}

void DrawList::pushClip(const PixelRect& r) {
    PixelRect c = clipStack_.empty() ? r : clipStack_.back().intersect(r);
    clipStack_.push_back(c);
    Item it;
    it.kind = Kind::Clip;
    it.clip = c;
    items_.push_back(it);
}

void DrawList::popClip() {
    if (clipStack_.empty()) return;
    clipStack_.pop_back();
    Item it;
    it.kind = Kind::Clip;
    // With no clip left the item's clip stays unset, which lifts clipping.
    if (!clipStack_.empty()) it.clip = clipStack_.back();
    items_.push_back(it);
}

}  // namespace cc
