#include "engine/render/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"
#include "engine/scene/Log.h"

namespace cc {

namespace {
constexpr long kKeepFrames = 120;
// A layout goes before the textures it holds: while it lives they are drawn, so they never expire first.
constexpr long kKeepLayoutFrames = kKeepFrames / 2;

uint8_t toByte(float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); }

bool sameTexts(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text) return false;
    return true;
}
}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    layouts_.reserve(128);
    if (TTF_Init() != 0) {
        logError(std::string("labels cannot be drawn: SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
    for (auto& [s, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfReady_) TTF_Quit();
}

const SdlTextRenderer::Layout& SdlTextRenderer::layout(const TextDraw& text, TTF_Font* f, int pixelSize, Vec2 box,
                                                       float lineHeight) {
    for (Layout& l : layouts_)
        if (l.pixelSize == pixelSize && l.box == box && l.lineHeight == lineHeight && l.align == text.align &&
            l.valign == text.valign && l.wrap == text.wrap && sameTexts(l.runs, text.runs)) {
            l.lastUsed = frame_;
            return l;
        }
    // Laid out with each run coloured by its index, so the pieces remember their run and take its
    // colour of the moment when drawn: a label fading in keeps its layout.
    Layout l;
    l.runs = text.runs;
    for (size_t i = 0; i < l.runs.size(); ++i) l.runs[i].color = Color{float(i), 0, 0, 1};
    l.pixelSize = pixelSize;
    l.box = box;
    l.lineHeight = lineHeight;
    l.align = text.align;
    l.valign = text.valign;
    l.wrap = text.wrap;
    l.lastUsed = frame_;
    auto measure = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return float(w);
    };
    for (const PlacedText& p : layoutText(l.runs, box, text.align, text.valign, text.wrap, lineHeight, measure))
        l.pieces.push_back({p.x, p.y, size_t(p.color.r), texture(pixelSize, p.text)});
    layouts_.push_back(std::move(l));
    return layouts_.back();
}

TTF_Font* SdlTextRenderer::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    TTF_Font* f = nullptr;
    if (ttfReady_ && !fontPath_.empty()) {
        f = TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, 0);
        if (!f) {
            logError("font " + fontPath_ + " cannot be opened: " + TTF_GetError() + "; labels are not drawn");
            fontPath_.clear();
        }
    }
    fonts_[pixelSize] = OpenFont{f, frame_};
    return f;
}

SdlTextRenderer::Cached* SdlTextRenderer::texture(int pixelSize, const std::string& text) {
    std::string key = std::to_string(pixelSize) + '\x1f' + text;
    auto it = cache_.find(key);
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
    return &(cache_[key] = c);
}

void SdlTextRenderer::draw(const TextDraw& text) {
    float scale = text.toPixels.uniformScale();
    int pixelSize = std::clamp(int(std::lround(text.fontSize * scale)), 4, 400);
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
    std::erase_if(layouts_, [this](const Layout& l) { return frame_ - l.lastUsed > kKeepLayoutFrames; });
    // A resized window asks for new pixel sizes; the old ones go once nothing draws with them.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (it->second.font && frame_ - it->second.lastUsed > kKeepFrames * 5) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace cc
