// crashcourse_icons: draws the desktop icon from the game's own art (the meadow backdrop, the jeep
// and the diving figure, as their sprites and templates draw them) at each icon size, in software,
// into packaging/icons/SIZE.png. `--check DIR` draws them again and names those in DIR that differ.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/ContentDir.h"
#include "engine/platform/sdl/PngImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/TemplatePicture.h"
#include "engine/scene/Engine.h"
#include "session/GameSession.h"

using namespace cc;

namespace {

const int kSizes[] = {256, 128, 64, 48, 32, 16};

// The tile fills the icon but for a margin, with rounded corners; sizes are fractions of the icon.
constexpr float kMargin = 1.0f / 32;
constexpr float kCornerRadius = 0.18f;
// Each pixel is the mean of kSamples x kSamples points, so edges are smooth at every size.
constexpr int kSamples = 8;
// A check allows this much difference per channel (another compiler may round a little apart).
constexpr int kCheckTolerance = 2;

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

/// Points of a square canvas, `side` samples wide, that the draw list's fills cover, blended in turn.
class SampleCanvas {
public:
    explicit SampleCanvas(int side) : side_(side), samples_(size_t(side) * size_t(side)) {}

    void fill(const DrawList& list) {
        const auto& v = list.vertices();
        const auto& index = list.indices();
        for (const DrawList::Item& item : list.items()) {
            if (item.kind != DrawList::Kind::Mesh) continue;
            const uint32_t end = item.firstIndex + item.indexCount;
            for (uint32_t i = item.firstIndex; i + 2 < end; i += 3)
                triangle(v[size_t(index[i])], v[size_t(index[i + 1])], v[size_t(index[i + 2])]);
        }
    }

    /// Clears every sample outside the tile: a square with rounded corners inside the margin.
    void cutTile() {
        const float lo = kMargin * float(side_), hi = float(side_) - lo, r = kCornerRadius * float(side_);
        for (int y = 0; y < side_; ++y)
            for (int x = 0; x < side_; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float dx = std::max({lo + r - px, px - (hi - r), 0.0f});
                const float dy = std::max({lo + r - py, py - (hi - r), 0.0f});
                if (px < lo || px > hi || py < lo || py > hi || dx * dx + dy * dy > r * r) at(x, y) = {};
            }
    }

    /// The mean of each block of `samples` x `samples` points, as straight (not premultiplied) colour.
    RgbaImage image(int samples) const {
        RgbaImage out;
        out.width = out.height = side_ / samples;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) out.pixels.push_back(meanOfBlock(x, y, samples));
        return out;
    }

private:
    Premultiplied& at(int x, int y) { return samples_[size_t(y) * size_t(side_) + size_t(x)]; }
    const Premultiplied& at(int x, int y) const { return samples_[size_t(y) * size_t(side_) + size_t(x)]; }

    static float edge(const DrawVertex& a, const DrawVertex& b, float x, float y) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    }

    void triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
        const float area = edge(a, b, c.x, c.y);
        if (area == 0) return;
        const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(side_ - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(side_ - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        const float alpha = float(a.a) / 255;
        const Premultiplied colour{float(a.r) / 255 * alpha, float(a.g) / 255 * alpha, float(a.b) / 255 * alpha, alpha};
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float e0 = edge(b, c, px, py) * area, e1 = edge(c, a, px, py) * area,
                            e2 = edge(a, b, px, py) * area;
                if (e0 >= 0 && e1 >= 0 && e2 >= 0) blend(at(x, y), colour);
            }
    }

    static void blend(Premultiplied& under, const Premultiplied& over) {
        const float keep = 1 - over.a;
        under = {over.r + under.r * keep, over.g + under.g * keep, over.b + under.b * keep, over.a + under.a * keep};
    }

    Rgba8 meanOfBlock(int bx, int by, int samples) const {
        Premultiplied sum;
        for (int y = by * samples; y < (by + 1) * samples; ++y)
            for (int x = bx * samples; x < (bx + 1) * samples; ++x) {
                const Premultiplied& s = at(x, y);
                sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
            }
        if (sum.a <= 0) return {};
        auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return {channel(sum.r / sum.a), channel(sum.g / sum.a), channel(sum.b / sum.a),
                channel(sum.a / float(samples * samples))};
    }

    int side_;
    std::vector<Premultiplied> samples_;
};

/// Maps icon units (the icon is 1 wide, y up, origin at its centre) to the canvas's samples.
Affine2 iconToSamples(int side) {
    const float s = float(side);
    return Affine2::translation({s / 2, s / 2}) * Affine2::scaling({s, -s});
}

/// A sprite with its origin at `at`, its units `scale` icon units big, turned `degrees`.
void place(DrawList& list, const VectorSprite& sprite, Vec2 at, float scale, float degrees, int side) {
    paintSprite(list, sprite, iconToSamples(side) * Affine2::trs(at, degrees, {scale, scale}), Color{});
}

const VectorSprite& sprite(Engine& engine, const std::string& name) {
    const VectorSprite* found = SpriteLibrary::of(engine).find(name);
    if (!found) throw std::runtime_error("no sprite " + name + " in the content's sprites");
    return *found;
}

RgbaImage drawIcon(Engine& engine, int size) {
    const int side = size * kSamples;
    DrawList list;
    // The meadow's horizon a little below the middle; a template's picture is centred on what it draws.
    for (const char* layer : {"bg_meadow_sky", "bg_meadow_far", "bg_meadow_near"})
        place(list, sprite(engine, layer), {0.1f, -0.12f}, 1.0f / 30, 0, side);
    const VectorSprite& jeep = templatePicture(engine, "vehicles/SUV");
    place(list, jeep, {-0.04f, -0.2f}, 0.78f / jeep.size.x, 14, side);
    const VectorSprite& figure = templatePicture(engine, "figures/FigureDive");
    place(list, figure, {0.16f, 0.19f}, 0.55f / std::max(figure.size.x, figure.size.y), -60, side);
    SampleCanvas canvas(side);
    canvas.fill(list);
    canvas.cutTile();
    return canvas.image(kSamples);
}

bool alike(const RgbaImage& a, const RgbaImage& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgba8 p = a.pixels[i], q = b.pixels[i];
        if (std::abs(p.r - q.r) > kCheckTolerance || std::abs(p.g - q.g) > kCheckTolerance ||
            std::abs(p.b - q.b) > kCheckTolerance || std::abs(p.a - q.a) > kCheckTolerance)
            return false;
    }
    return true;
}

int run(const std::string& dir, bool check) {
    SessionOptions options;
    options.contentDir = findContentDir({}).string();
    options.headless = false;  // templates' pictures are made at once, not when first looked at
    GameSession session(options);  // the vehicle and figure templates carry the game's behaviours
    Engine& engine = session.engine();
    SpriteLibrary::of(engine).loadDirectory(engine.contentDir() + "/sprites");
    int stale = 0;
    for (int size : kSizes) {
        const std::string path = dir + "/" + std::to_string(size) + ".png";
        const RgbaImage icon = drawIcon(engine, size);
        if (!check) {
            writePng(path, icon);
        } else if (!std::filesystem::exists(path) || !alike(readPng(path), icon)) {
            std::fprintf(stderr,
                         "crashcourse_icons: %s is not what the game's art draws now; run crashcourse_icons %s\n",
                         path.c_str(), dir.c_str());
            ++stale;
        }
    }
    return stale ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fputs("usage: crashcourse_icons DIR | --check DIR\n", stderr);
        return 2;
    }
    try {
        return run(argv[argc - 1], check);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crashcourse_icons: %s\n", e.what());
        return 1;
    }
}
