#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/VectorSprite.h"

namespace cc {

namespace {
uint8_t toByte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }
}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
    textCount_ = 0;
    clipStack_.clear();
    fills_ = 0;
}

void DrawList::reserve(size_t vertices, size_t texts) {
    // Most labels are one run of a short text: each slot has room for one, and a label copied
    // into a slot reuses it.
    constexpr size_t kRunTextBytes = 128;
    vertices_.reserve(vertices);
    indices_.reserve(3 * vertices);
    items_.reserve(2 * texts + 64);
    scratch_.reserve(kMostRoundOutlinePoints);
    texts_.reserve(texts);
    while (texts_.size() < texts) texts_.emplace_back().runs.emplace_back().text.reserve(kRunTextBytes);
}

DrawList::Item& DrawList::meshItem() {
    if (items_.empty() || items_.back().kind != Kind::Mesh) {
        Item it;
        it.kind = Kind::Mesh;
        it.firstIndex = uint32_t(indices_.size());
        items_.push_back(it);
    }
    return items_.back();
}

void DrawList::fillConvex(const Vec2* points, size_t n, Color color) {
    if (n < 3 || color.a <= 0) return;
    Item& item = meshItem();
    int base = int(vertices_.size());
    uint8_t r = toByte(color.r), g = toByte(color.g), b = toByte(color.b), a = toByte(color.a);
    for (size_t i = 0; i < n; ++i) vertices_.push_back({points[i].x, points[i].y, r, g, b, a, 0, 0});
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
    if (!clipStack_.empty()) it.clip = clipStack_.back();
    items_.push_back(it);
}

}  // namespace cc
