#pragma once
// The replay viewer of an engine: shows a record in the scene loaded now (one holding the recorded
// round's objects), paced by a playhead, while the scene is held still. Added on first use
// (ReplayViewer::of).
//
//   ReplayViewer::of(engine).open(record, step, 1.0f / 16, true, [] { /* back where it was opened */ });
//   ...
//   ReplayViewer::of(engine).close();   // the round as it ended; then the opener's "closed" runs
//
// While open, at the start of every frame (before the fixed steps) it sets the time scale and the
// frame's scaled time to 0, so neither the simulation nor the game's fixed steps run and what is
// drawn comes from the record alone; it takes the viewer's keys (Space plays or pauses, S slow
// motion, R reverse, Left and Right one step, E the next marked moment) before the scene's own
// behaviours see them, moves the playhead by the frame's real time and places the bodies of its
// step (ReplayPuppet). While a UI button holds the keyboard focus, Left and Right are the focus
// ring's instead, so the arrows walk the viewer's controls once the ring is up.
//
// Unless the camera is set free, the main camera draws the view the round drew at the step shown
// (records from before the camera was recorded leave the camera to follow as it does).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/EngineSystem.h"
#include "engine/services/replay/ReplayPlayhead.h"
#include "engine/services/replay/ReplayPuppet.h"

namespace cc {

class Engine;

class ReplayViewer : public EngineSystem {
public:
    explicit ReplayViewer(Engine& engine) : engine_(engine) {}
    /// The engine's viewer, added on first use.
    static ReplayViewer& of(Engine& engine);

    /// Opens the viewer on `record` (which must outlive it being open) over the scene's bodies now,
    /// standing at `step` at `speed` (the nearest offered one), playing or paused; the frame shows it.
    /// `closed` runs once when close() ends this opening (not when the scene unloads under it, nor
    /// when another open replaces it), so whoever opened it can take the player back.
    void open(const ReplayRecord& record, uint32_t step, float speed, bool playing = true,
              std::function<void()> closed = {});
    /// Puts the bodies where the record ends (where the round left them), gives the scene back
    /// the time scale it had and runs the opener's `closed`; nothing when closed.
    void close();
    bool isOpen() const { return puppet_ != nullptr; }
    /// The playhead of the record open; null when closed.
    ReplayPlayhead* playhead() { return playhead_ ? &*playhead_ : nullptr; }
    /// The record open; null when closed.
    const ReplayRecord* record() const { return isOpen() ? record_ : nullptr; }
    /// A free camera (dragged, zoomed) draws its own view; a following one the recorded view.
    void setCameraFree(bool free);
    bool cameraFree() const { return cameraFree_; }
    /// Frames shown since it opened.
    long framesShown() const { return framesShown_; }

    void frameBegin() override;
    void sceneUnloading() override;

private:
    void takeKeys();
    /// Whether a usable UI button holds the keyboard focus, so the arrow keys are the focus ring's.
    bool focusRingUp() const;
    /// Lets go of the record and puts the scene's time scale back.
    void release();
    /// Pins the main camera to the recorded view of `step`, where the record has one.
    void showRecordedView(uint32_t step);
    void unpinCamera();

    Engine& engine_;
    std::unique_ptr<ReplayPuppet> puppet_;
    std::optional<ReplayPlayhead> playhead_;
    const ReplayRecord* record_ = nullptr;
    std::function<void()> closed_;
    float timeScaleBefore_ = 1;
    long framesShown_ = 0;
    bool cameraFree_ = false;
};

}  // namespace cc
