#pragma once
// Installs what the player sees and touches into an engine: the renderer (world, then UI, then
// overlays) and the UI's pointer routing. Headless runs get the null backend, which keeps every
// piece of UI state but draws nothing and never touches SDL video. A windowed run's sound is held
// while its window is paused, as its frames are.
#include <string>

namespace cc {

class Engine;
class Window;

struct PresentationOptions {
    bool headless = true;
    /// The open window to draw into (required unless headless). Its pauses reach the engine's
    /// audio from then on, so it is polled no more once the engine is gone.
    Window* window = nullptr;
    /// A font file for labels; empty means the CJK font found on the system.
    std::string fontPath;
};

/// Adds RenderSystem and UISystem to the engine and reads the sprite library (a broken sprite
/// file throws LoadError here). Call once, before the first frame, after any system that must see
/// the frame's input first (a host overlay that takes presses meant for it): systems run in the
/// order added.
void installPresentation(Engine& engine, const PresentationOptions& options);

}  // namespace cc
