/*
 * Flattens a template's object tree into one sprite. The drawable renderers are collected with
 * their transforms to the root, sorted into drawing order, and their shapes baked into polygons
 * centred on the origin. The result is kept in the sprite library under a prefixed name, so later
 * requests for the same template find it there. With a window this happens at once; a headless run
 * stores an empty picture that composes itself when first looked at.
 */
#include "engine/render/TemplatePicture.h"

#include <algorithm>
#include <limits>

#include "engine/render/Affine2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace cc {

namespace {

// Pixels per sprite unit the curves are flattened for: a 4-unit vehicle stays smooth up to
// about 500 pixels wide.
constexpr float kDetail = 128;

// The renderer is borrowed from the tree, so a Placed must not outlive it.
struct Placed {
    int sortingOrder;
    int sequence;  // tree order breaks ties, as the world painter does
    const SpriteRenderer* renderer;
    Affine2 toRoot;
};

// An inactive object drops its whole subtree. The root's own transform is not applied, as only
// children multiply theirs in.
void collect(const GameObject& object, const Affine2& toRoot, std::vector<Placed>& out) {
    if (!object.activeSelf()) return;
    for (auto& b : object.behaviours()) {
        auto* r = dynamic_cast<const SpriteRenderer*>(b.get());
        if (!r || !r->enabled() || !r->sprite || r->color.a <= 0) continue;
        Affine2 m = toRoot;
        // Multiplied on the right, the flip mirrors the picture about its own origin before the
        // object's pose applies. It changes only the copy `m`, so children are not mirrored.
        if (r->flipX || r->flipY) m = m * Affine2::scaling({r->flipX ? -1.0f : 1.0f, r->flipY ? -1.0f : 1.0f});
        out.push_back({r->sortingOrder, int(out.size()), r, m});
    }
    for (auto& child : object.children()) {
        const Transform& t = child->transform();
        collect(*child, toRoot * Affine2::trs(t.localPosition(), t.localRotation(), t.localScale()), out);
    }
}

SpriteShape placedShape(const SpriteShape& shape, const Affine2& m, Color tint) {
    std::vector<Vec2> outline;
    shapeOutline(shape, kDetail * std::max(m.uniformScale(), 1e-3f), outline);
    SpriteShape out;
    out.kind = ShapeKind::Polygon;
    out.color = shape.color * tint;
    for (Vec2 p : outline) out.points.push_back(m.apply(p));
    if (m.determinant() < 0) std::reverse(out.points.begin(), out.points.end());  // keep it counter-clockwise
    return out;
}

}  // namespace

// Returns null when no shape with at least three points is found; composeTemplate turns that into
// a LoadError.
std::unique_ptr<VectorSprite> composePicture(const GameObject& root, const std::string& name) {
    std::vector<Placed> placed;
    collect(root, Affine2{}, placed);
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
    auto picture = std::make_unique<VectorSprite>();
    picture->name = name;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The bounds start inside out, so the first point sets both.
    Vec2 hi{-lo.x, -lo.y};
    for (const Placed& p : placed)
        for (const SpriteShape& shape : p.renderer->sprite->shapes) {
            SpriteShape s = placedShape(shape, p.toRoot, p.renderer->color);
            if (s.points.size() < 3) continue;
            for (Vec2 q : s.points) {
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
            picture->shapes.push_back(std::move(s));
        }
    if (picture->shapes.empty()) return nullptr;
    // Moves the middle of the bounds to the origin: points from x = 1 to 5 have centre 3 and end
    // up from -2 to 2, with width 4.
    Vec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    for (SpriteShape& s : picture->shapes)
        for (Vec2& q : s.points) q = {q.x - centre.x, q.y - centre.y};
    picture->size = {std::max(hi.x - lo.x, 1e-3f), std::max(hi.y - lo.y, 1e-3f)};
    return picture;
}

namespace {

std::unique_ptr<VectorSprite> composeTemplate(Engine& engine, const std::string& templateName, const std::string& name) {
    std::unique_ptr<VectorSprite> picture;
    // The shapes are copied out inside the callback, so the finished picture holds nothing of the
    // tree.
    engine.loader().inspectTemplate(templateName,
                                    [&](const GameObject& root) { picture = composePicture(root, name); });
    if (!picture)
        throw LoadError(engine.loader().templatePath(templateName) +
                        ": /: expected a template that draws something, got no sprite renderer");
    return picture;
}

}  // namespace

const VectorSprite& templatePicture(Engine& engine, const std::string& templateName) {
    SpriteLibrary& library = SpriteLibrary::of(engine);
    const std::string name = "template:" + templateName;
    if (const VectorSprite* known = library.find(name)) return *known;
    if (!engine.headless()) return library.adopt(composeTemplate(engine, templateName, name));
    // A headless run draws nothing: building the template (and reading its sprite files) waits
    // until something looks at the picture, which in a headless round nothing does.
    auto waiting = std::make_unique<VectorSprite>();
    waiting->name = name;
    // The engine is held by reference and must outlive the waiting picture; the template name is
    // held by copy. If composing throws, neither size nor shapes has been touched.
    waiting->makeOnFirstLook = [&engine, templateName](VectorSprite& picture) {
        std::unique_ptr<VectorSprite> made = composeTemplate(engine, templateName, picture.name);
        picture.size = made->size;
        picture.shapes = std::move(made->shapes);
    };
    return library.adopt(std::move(waiting));
}

}  // namespace cc
