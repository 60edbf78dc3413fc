#pragma once
// Draws labels with SDL2_ttf. Each piece of one colour is rendered once, in white, at the pixel
// size it is shown at, and kept as a texture while it keeps being drawn; the run's colour tints
// it through the vertex colours, so a colour or fade change costs no new texture. A label's layout
// is kept too, with its pieces' textures, so a label drawn again as it was costs no memory; a
// label whose text changes reuses the memory of layouts and textures no longer drawn.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace cc {

class SdlTextRenderer {
public:
    /// `fontPath` empty: labels are not drawn (the error was logged by whoever chose the font).
    SdlTextRenderer(SDL_Renderer* renderer, std::string fontPath);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    void draw(const TextDraw& text);
    /// Forgets textures not drawn for a while; called once per frame.
    void endFrame();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    // A laid-out label: what it was laid out from, and its pieces with their textures.
    struct Layout {
        std::string texts;            // the runs' texts one after another; colours are applied at drawing
        std::vector<size_t> runEnds;  // where each run's text ends in `texts`
        int pixelSize = 0;
        Vec2 box;
        float lineHeight = 0;
        TextAlign align = TextAlign::Left;
        TextVAlign valign = TextVAlign::Top;
        bool wrap = false;
        struct Piece {
            float x, y;
            size_t run;  // the run whose colour it takes
            Cached* texture;
        };
        std::vector<Piece> pieces;
        long lastUsed = 0;
        bool free = false;  // not drawn for a while: its memory waits for the next new label
    };
    TTF_Font* font(int pixelSize);
    Cached* texture(int pixelSize, const std::string& text);
    const Layout& layout(const TextDraw& text, TTF_Font* f, int pixelSize, Vec2 box, float lineHeight);
    Layout& freeLayout();
    static bool sameTexts(const Layout& l, const std::vector<TextRun>& runs);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        bool opened = false;  // tried: `font` stays null if the font could not be opened
        long lastUsed = 0;
    };
    std::vector<OpenFont> fonts_;  // by pixel size; sizes unused for a while are closed
    using TextureCache = std::unordered_map<std::string, Cached>;
    TextureCache cache_;
    std::vector<TextureCache::node_type> spareEntries_;  // expired entries, kept for their memory
    std::string key_;       // the cache key being looked up
    std::string measured_;  // a piece of text being measured, as the C string SDL_ttf reads
    std::vector<TextRun> indexedRuns_;  // the label being laid out, each run coloured by its index
    TextLayout textLayout_;
    std::vector<Layout> layouts_;
    long frame_ = 0;
    bool ttfReady_ = false;
};

}  // namespace cc
