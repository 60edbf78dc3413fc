/*
 * Keeps painters sorted by layer and runs them each frame into one reused draw list, which then
 * goes to the backend. The view is computed once per frame, so the painters of a frame share the
 * same box.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace cc {

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(std::move(backend)), world_(engine) {
    if (backend_->draws()) list_.reserve(kPreparedVertices, kPreparedLabels);
    // The world is an ordinary painter, and its callback captures this object's address.
    addPainter(kWorldLayer, [this](DrawList& list, const Letterbox& view) { world_.paint(list, view); });
}

int RenderSystem::addPainter(int layer, Painter painter) {
    int id = nextId_++;
    Entry e{id, layer, std::make_shared<const Painter>(std::move(painter))};
    // upper_bound finds the place after the equal layers: adding 100 to layers 0, 100, 200 inserts
    // before the 200.
    auto at = std::upper_bound(painters_.begin(), painters_.end(), layer,
                               [](int l, const Entry& x) { return l < x.layer; });
    painters_.insert(at, std::move(e));
    return id;
}

void RenderSystem::removePainter(int id) {
    std::erase_if(painters_, [id](const Entry& e) { return e.id == id; });
}

Letterbox RenderSystem::view() const { return fitLetterbox(backend_->outputWidth(), backend_->outputHeight()); }

Vec2 RenderSystem::screenSize() const {
    Letterbox v = view();
    return {float(v.width), float(v.height)};
}

void RenderSystem::render() {
    // Returning before the counter leaves framesDrawn() at its old value.
    if (!backend_->draws()) return;
    list_.clear();
    Letterbox v = view();
    // A painter may remove itself or add another while drawing; iterate over a snapshot of ids.
    paintOrder_.clear();
    for (auto& e : painters_) paintOrder_.push_back(e.id);
    for (int id : paintOrder_) {
        // Looking the id up again skips a painter removed earlier in this frame; one added
        // meanwhile is first drawn next frame.
        auto it = std::find_if(painters_.begin(), painters_.end(), [id](const Entry& e) { return e.id == id; });
        if (it != painters_.end()) {
            std::shared_ptr<const Painter> p = it->paint;  // outlives a painter that removes itself
            (*p)(list_, v);
        }
    }
    backend_->submit(list_);
    ++framesDrawn_;
}

}  // namespace cc
