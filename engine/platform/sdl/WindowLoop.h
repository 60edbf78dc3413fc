#pragma once
// The frame loop of a windowed run: events, one engine frame of real time, present. While the
// window is paused (minimised, or in the background) no frame runs and the first step after it
// returns is capped (FrameClock). With a screenshot asked for, the picture of frame N is written
// just before it would be shown, and the loop ends there.
#include <string>

namespace cc {

class Engine;
class SdlWindow;

struct WindowLoopOptions {
    std::string screenshotPath;
    /// Frame number (1 = the first frame) whose picture is written; 0 = none.
    long screenshotAtFrame = 0;
    /// Stops after this many frames (0 = until closed or the engine asks to quit).
    long maxFrames = 0;
    /// Seconds per frame instead of the real clock (0 = real time): a screenshot of frame N is
    /// then the same picture on every run.
    double fixedStep = 0;
};

/// Runs until the player closes the window, the engine asks to quit, the screenshot is written
/// or maxFrames have run. Returns the number of frames run. Throws what a failed screenshot
/// throws.
long runWindowLoop(Engine& engine, SdlWindow& window, const WindowLoopOptions& options);

}  // namespace cc
