#pragma once
// The replay viewer of an engine: shows a record in the scene loaded now (one holding the recorded
// round's objects), paced by a playhead, while the scene is held still. Added on first use
// (ReplayViewer::of).
//
//   ReplayViewer::of(engine).open(record, step, 1.0f / 16);   // from `step` in slow motion
//   ...
//   ReplayViewer::of(engine).close();                         // the round as it ended
//
// While open, at the start of every frame (before the fixed steps) it sets the time scale and the
// frame's scaled time to 0, so neither the simulation nor the game's fixed steps run and what is
// drawn comes from the record alone; it takes the viewer's keys (Space plays or pauses, S slow
// motion, R reverse, Left and Right one step, E the next marked moment) before the scene's own
// behaviours see them, moves the playhead by the frame's real time and places the bodies of its
// step (ReplayPuppet).
#include <cstdint>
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
    void open(const ReplayRecord& record, uint32_t step, float speed, bool playing = true);
    /// Puts the bodies where the record ends (where the round left them) and gives the scene back
    /// the time scale it had; nothing when closed.
    void close();
    bool isOpen() const { return puppet_ != nullptr; }
    /// The playhead of the record open; null when closed.
    ReplayPlayhead* playhead() { return playhead_ ? &*playhead_ : nullptr; }
    /// The record open; null when closed.
    const ReplayRecord* record() const { return isOpen() ? record_ : nullptr; }
    /// Frames shown since it opened.
    long framesShown() const { return framesShown_; }

    void frameBegin() override;
    void sceneUnloading() override;

private:
    void takeKeys();

    Engine& engine_;
    std::unique_ptr<ReplayPuppet> puppet_;
    std::optional<ReplayPlayhead> playhead_;
    const ReplayRecord* record_ = nullptr;
    float timeScaleBefore_ = 1;
    long framesShown_ = 0;
};

}  // namespace cc
