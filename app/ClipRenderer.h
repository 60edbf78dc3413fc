#pragma once
// Draws a replay's frames with the game's own renderer into an off-screen picture and writes them
// as a clip: the round's scene is loaded as the round began (its map and vehicle), the engine's
// replay viewer is opened on it and moved step by step (so a clip's frame is the viewer's picture
// of its step), the world camera follows the figure, and the frame is drawn by the SDL render
// backend on the software renderer. No window, no display.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ClipOverlay.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayRecord.h"

class GameSession;
namespace cc {
class OffscreenWindow;
}  // namespace cc

struct ClipLook {
    int width = 640, height = 360;
    bool hud = false;
    std::string contentDir;  // empty: the game's own content
};

class ClipRenderer {
public:
    /// Throws LoadError for content that does not load and std::runtime_error when the off-screen
    /// picture cannot be made; the record must outlive the renderer.
    ClipRenderer(const cc::ReplayRecord& record, const ClipLook& look);
    ~ClipRenderer();

    /// The frame of `step` as rows of RGBA bytes; valid until the next call. Any step in any
    /// order: a step's frame is the same however it was reached.
    const std::vector<uint8_t>& frame(uint32_t step);
    /// Draws the frames of `steps` into `path` (.gif or .webp), telling `progress` after each
    /// frame how many of how many are done. Throws cc::ClipError.
    void write(const std::filesystem::path& path, const std::vector<uint32_t>& steps,
               const std::function<void(size_t, size_t)>& progress = {});

    cc::ReplayFrames& frames() { return frames_; }

private:
    void setUpRound();
    void moveOnTo(uint32_t step);
    /// One engine frame of `seconds` with the viewer at `step`.
    void showStep(uint32_t step, double seconds);
    uint32_t launchStep() const;
    std::string mapName();

    const cc::ReplayRecord& record_;
    ClipLook look_;
    cc::ReplayFrames frames_;
    std::unique_ptr<cc::OffscreenWindow> window_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ClipOverlay> overlay_;
    uint32_t stepsPlayed_ = 0;  // the steps the scene has been moved on through, from the first
};
