#pragma once
// A rectangle of the game's UI where the host may show one of its own things: an ad placement
// (banner, patch, floating icon) or its toasts. The game puts these in its layout, where they keep
// clear of its controls; the host reads them (hostOverlayPlacements) and draws there, so the
// engine needs no idea of what the game's screens look like. The object needs a RectTransform
// under a canvas; it draws nothing and takes no pointer.
#include <map>

#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class Engine;

enum class HostPlacement { Banner, Patch, FloatIcon, Toasts };

class HostOverlaySlot : public Behaviour {
public:
    HostPlacement placement = HostPlacement::Banner;

    static void describe(TypeInfo<HostOverlaySlot>& t) {
        t.enumField("placement", &HostOverlaySlot::placement, {"banner", "patch", "floatIcon", "toasts"});
    }
};

/// The canvas-pixel rectangle (1280x720, origin top-left) of every placement an active slot of the
/// scene gives; the first slot in scene order wins when two give the same one.
std::map<HostPlacement, PixelRect> hostOverlayPlacements(const Engine& engine);

}  // namespace cc
