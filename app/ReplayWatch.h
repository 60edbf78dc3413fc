#pragma once
// --replay FILE in a window: the round scene is set up on the record's map and vehicle, then held
// still (its time scale 0 at the start of every frame, so neither the simulation nor the game's
// fixed steps run) while the
// record is shown step by step through a ReplayPuppet, paced by a ReplayPlayhead. The follow
// camera keeps following the figure in real time; the HUD is put away.
//
// Keys: Space plays or pauses, S switches slow motion (1/16x) on and off, R plays in reverse or
// forwards again, Left and Right step one step back or on, E jumps to the next marked moment.
// The keys it takes do not reach the round's own controls.
#include <cstdint>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/services/replay/ReplayPlayhead.h"
#include "engine/services/replay/ReplayPuppet.h"

namespace cc {
class Engine;
}
class PlayerControlManager;

class ReplayWatch {
public:
    /// Over a record that outlives it, from step `start`, playing or paused.
    ReplayWatch(const cc::ReplayRecord& record, uint32_t start, bool playing);

    /// Called before every frame of `seconds`: once the round scene has set itself up, takes the
    /// viewer's keys, moves the playhead and shows its step.
    void beforeFrame(cc::Engine& engine, double seconds);
    /// Frames the record has been shown for (the camera settles on the figure over the first ones).
    long framesShown() const { return framesShown_; }

private:
    /// The round scene now loaded has run the frames its set-up takes (the vehicle put in place).
    bool sceneReady(cc::Engine& engine);
    void start(cc::Engine& engine);
    void takeKeys(cc::Engine& engine);

    const cc::ReplayRecord& record_;
    cc::ReplayPlayhead playhead_;
    std::unique_ptr<cc::ReplayPuppet> puppet_;
    cc::Ref<PlayerControlManager> seenControl_;  // the launch control of the scene the puppet is in
    long seenAtFrame_ = 0;
    long framesShown_ = 0;
};
