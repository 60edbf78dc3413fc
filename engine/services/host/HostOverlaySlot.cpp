/*
 * Collects where the scene's active slots put each host placement, in canvas pixels from the top
 * left.
 */
#include "engine/services/host/HostOverlaySlot.h"

#include "engine/render/Letterbox.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiLayout.h"

namespace cc {

std::map<HostPlacement, PixelRect> hostOverlayPlacements(const Engine& engine) {
    std::map<HostPlacement, PixelRect> out;
    for (HostOverlaySlot* slot : engine.findAll<HostOverlaySlot>()) {
        if (!slot->isActiveAndEnabled() || out.count(slot->placement)) continue;
        std::optional<UiFrame> frame = uiFrameOf(slot->gameObject());
        // A slot without a frame does not claim its placement, so a later slot can still give it.
        if (!frame) continue;
        UiRect box = canvasBounds(*frame);
        // UI boxes measure y upward from the bottom: on a 720-pixel canvas, a box at y 20 and 100
        // high lands at 600.
        out[slot->placement] = {box.min.x, kCanvasHeight - box.min.y - box.size.y, box.size.x, box.size.y};
    }
    return out;
}

}  // namespace cc
