#include "engine/render/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/scene/Log.h"

namespace cc {

namespace {
constexpr long kKeepFrames = 120;
// A layout goes before the textures it holds: while it lives they are drawn, so they never expire
// first. It goes soon: laying a label out again from its cached textures is cheap, and a counter
// that changes every frame then holds a few layouts rather than a second's worth.
constexpr long kKeepLayoutFrames = 4;
// Cache entries made ready at the start, enough for the textures of a counter changing every frame
// for as long as they are kept, with room to spare.
constexpr size_t kSpareEntries = 256;
constexpr size_t kKeyCapacity = 64;
// Layouts made ready at the start, enough for the labels on screen at once and those changing.
constexpr size_t kPreparedLayouts = 128;
constexpr size_t kLayoutTextCapacity = 128;
constexpr int kMinPixelSize = 4, kMaxPixelSize = 400;

uint8_t toByte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }
}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    fonts_.resize(kMaxPixelSize + 1);
    layouts_.reserve(2 * kPreparedLayouts);
    layouts_.resize(kPreparedLayouts);
    for (Layout& l : layouts_) {
        l.free = true;
        l.texts.reserve(kLayoutTextCapacity);
        l.runEnds.reserve(8);
        l.pieces.reserve(16);
    }
    indexedRuns_.reserve(8);
    cache_.reserve(2 * kSpareEntries);
    spareEntries_.reserve(2 * kSpareEntries);
    for (size_t i = 0; i < kSpareEntries; ++i) {
        std::string key = std::to_string(i);
        key.reserve(kKeyCapacity);
        spareEntries_.push_back(cache_.extract(cache_.emplace(std::move(key), Cached{}).first));
    }
    key_.reserve(kKeyCapacity);
    measured_.reserve(kKeyCapacity);
    if (TTF_Init() != 0) {
        logError(std::string("labels cannot be drawn: SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
    for (OpenFont& f : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfReady_) TTF_Quit();
}

const SdlTextRenderer::Layout& SdlTextRenderer::layout(const TextDraw& text, TTF_Font* f, int pixelSize, Vec2 box,
                                                       float lineHeight) {
    for (Layout& l : layouts_)
        if (!l.free && l.pixelSize == pixelSize && l.box == box && l.lineHeight == lineHeight &&
            l.align == text.align && l.valign == text.valign && l.wrap == text.wrap && sameTexts(l, text.runs)) {
            l.lastUsed = frame_;
            return l;
        }
    // Laid out with each run coloured by its index, so the pieces remember their run and take its
    // colour of the moment when drawn: a label fading in keeps its layout.
    Layout& l = freeLayout();
    l.texts.clear();
    l.runEnds.clear();
    if (indexedRuns_.size() < text.runs.size()) indexedRuns_.resize(text.runs.size());
    for (size_t i = 0; i < text.runs.size(); ++i) {
        l.texts += text.runs[i].text;
        l.runEnds.push_back(l.texts.size());
        indexedRuns_[i].text = text.runs[i].text;
        indexedRuns_[i].color = Color{float(i), 0, 0, 1};
    }
    l.pixelSize = pixelSize;
    l.box = box;
    l.lineHeight = lineHeight;
    l.align = text.align;
    l.valign = text.valign;
    l.wrap = text.wrap;
    l.lastUsed = frame_;
    auto measure = [this, f](std::string_view s) {
        measured_.assign(s);
        int w = 0, h = 0;
        TTF_SizeUTF8(f, measured_.c_str(), &w, &h);
        return float(w);
    };
    l.pieces.clear();
    std::span<const TextRun> runs(indexedRuns_.data(), text.runs.size());
    for (const PlacedText& p : textLayout_.layout(runs, box, text.align, text.valign, text.wrap, lineHeight, measure))
        l.pieces.push_back({p.x, p.y, size_t(p.color.r), texture(pixelSize, p.text)});
    return l;
}

bool SdlTextRenderer::sameTexts(const Layout& l, const std::vector<TextRun>& runs) {
    if (l.runEnds.size() != runs.size()) return false;
    size_t begin = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (std::string_view(l.texts).substr(begin, l.runEnds[i] - begin) != runs[i].text) return false;
        begin = l.runEnds[i];
    }
    return true;
}

SdlTextRenderer::Layout& SdlTextRenderer::freeLayout() {
    for (Layout& l : layouts_)
        if (l.free) {
            l.free = false;
            return l;
        }
    return layouts_.emplace_back();
}

TTF_Font* SdlTextRenderer::font(int pixelSize) {
    OpenFont& slot = fonts_[size_t(pixelSize)];
    slot.lastUsed = frame_;
    if (slot.opened) return slot.font;
    TTF_Font* f = nullptr;
    if (ttfReady_ && !fontPath_.empty()) {
        f = TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, 0);
        if (!f) {
            logError("font " + fontPath_ + " cannot be opened: " + TTF_GetError() + "; labels are not drawn");
            fontPath_.clear();
        }
    }
    slot.font = f;
    slot.opened = true;
    return f;
}

SdlTextRenderer::Cached* SdlTextRenderer::texture(int pixelSize, const std::string& text) {
    char size[16];
    int sizeLength = std::snprintf(size, sizeof size, "%d\x1f", pixelSize);
    key_.assign(size, size_t(sizeLength));
    key_ += text;
    auto it = cache_.find(key_);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    Cached c;
    c.texture = SDL_CreateTextureFromSurface(renderer_, s);
    c.width = s->w;
    c.height = s->h;
    c.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    if (spareEntries_.empty()) return &(cache_[key_] = c);
    TextureCache::node_type entry = std::move(spareEntries_.back());
    spareEntries_.pop_back();
    entry.key() = key_;
    entry.mapped() = c;
    return &cache_.insert(std::move(entry)).position->second;
}

void SdlTextRenderer::draw(const TextDraw& text) {
    float scale = text.toPixels.uniformScale();
    int pixelSize = std::clamp(int(std::lround(text.fontSize * scale)), kMinPixelSize, kMaxPixelSize);
    TTF_Font* f = font(pixelSize);
    if (!f || scale <= 0) return;
    float k = float(pixelSize) / (text.fontSize * scale);  // font pixels per drawn pixel (about 1)
    Vec2 box = text.rectSize * (scale * k);
    float lineHeight = float(TTF_FontLineSkip(f)) * text.lineSpacing;
    bool upright = std::fabs(text.toPixels.b) < 1e-4f && std::fabs(text.toPixels.c) < 1e-4f;
    for (const Layout::Piece& p : layout(text, f, pixelSize, box, lineHeight).pieces) {
        Cached* c = p.texture;
        if (!c || p.run >= text.runs.size()) continue;
        c->lastUsed = frame_;
        // Layout pixels → the label's own units (y up from the box's top edge) → window pixels.
        float unit = 1.0f / (scale * k);
        Vec2 topLeft{text.rectMin.x + p.x * unit, text.rectMin.y + text.rectSize.y - p.y * unit};
        Vec2 across{float(c->width) * unit, 0}, down{0, -float(c->height) * unit};
        Vec2 corners[4] = {topLeft, topLeft + across, topLeft + across + down, topLeft + down};
        SDL_Vertex v[4];
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Vec2 first = text.toPixels.apply(corners[0]);
        Vec2 snap = upright ? Vec2{std::round(first.x) - first.x, std::round(first.y) - first.y} : Vec2{};
        const Color& color = text.runs[p.run].color;
        SDL_Color col{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
        for (int i = 0; i < 4; ++i) {
            Vec2 px = text.toPixels.apply(corners[i]) + snap;
            v[i] = SDL_Vertex{SDL_FPoint{px.x, px.y}, col, SDL_FPoint{uv[i][0], uv[i][1]}};
        }
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, c->texture, v, 4, idx, 6);
    }
}

void SdlTextRenderer::endFrame() {
    ++frame_;
    for (Layout& l : layouts_)
        if (frame_ - l.lastUsed > kKeepLayoutFrames) l.free = true;
    // A resized window asks for new pixel sizes; the old ones go once nothing draws with them.
    for (OpenFont& f : fonts_)
        if (f.font && frame_ - f.lastUsed > kKeepFrames * 5) {
            TTF_CloseFont(f.font);
            f = OpenFont{};
        }
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            auto next = std::next(it);
            spareEntries_.push_back(cache_.extract(it));
            it = next;
        } else {
            ++it;
        }
    }
}

}  // namespace cc
