#pragma once
// What a clip draws over the game's picture: always a small watermark (the game, the map and the
// round's score) in the bottom right corner, and with the HUD the round's running damage (the hits
// marked so far) and its time in the top left.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/services/replay/ReplayRecord.h"

class ClipOverlay {
public:
    ClipOverlay(const cc::ReplayRecord& record, std::string mapName, bool hud);

    /// Which step the next frame shows.
    void showStep(uint32_t step) { step_ = step; }
    void paint(cc::DrawList& list, const cc::Letterbox& view) const;

private:
    int damageUpTo(uint32_t step) const;
    void label(cc::DrawList& list, const cc::Letterbox& view, const std::string& text, cc::PixelRect at,
               cc::TextAlign align) const;

    const cc::ReplayRecord& record_;
    std::string watermark_;
    bool hud_;
    uint32_t step_ = 0;
};
