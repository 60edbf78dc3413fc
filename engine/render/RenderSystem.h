#pragma once
// Draws each frame: painters run in order of their layer (the world at 0, the UI canvas at 100,
// host overlays from 200 on), each adding to one draw list, which the backend then draws. With the
// headless backend no painter runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/EngineSystem.h"

namespace cc {

class Engine;

class RenderSystem : public EngineSystem {
public:
    static constexpr int kWorldLayer = 0;
    static constexpr int kUiLayer = 100;
    static constexpr int kOverlayLayer = 200;
    /// The drawing of a busy frame, set aside when the backend draws.
    static constexpr size_t kPreparedVertices = 32768;
    static constexpr size_t kPreparedLabels = 256;

    using Painter = std::function<void(DrawList&, const Letterbox&)>;

    RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);

    /// Adds drawing to every frame at `layer` (equal layers draw in the order added). Returns an
    /// id for removePainter.
    int addPainter(int layer, Painter painter);
    void removePainter(int id);

    RenderBackend& backend() { return *backend_; }
    /// The game's 16:9 view in the current drawable area.
    Letterbox view() const;
    /// The game's screen in pixels: the letterboxed view's width and height.
    Vec2 screenSize() const;
    /// What the last drawn frame contained (empty with the headless backend).
    const DrawList& lastFrame() const { return list_; }
    long framesDrawn() const { return framesDrawn_; }

    void render() override;

private:
    struct Entry {
        int id, layer;
        std::shared_ptr<const Painter> paint;  // shared, so a frame can hold on to it without copying it
    };
    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    WorldPainter world_;
    std::vector<Entry> painters_;
    std::vector<int> paintOrder_;  // the frame's snapshot of painter ids
    int nextId_ = 1;
    DrawList list_;
    long framesDrawn_ = 0;
};

}  // namespace cc
