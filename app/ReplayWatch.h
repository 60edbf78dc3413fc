#pragma once
// --replay FILE in a window: once the round scene is set up on the record's map and vehicle (its
// figure on the vehicle), the engine's ReplayViewer is opened on the record over it, with the
// viewer's controls (game/replays/ReplayPanel); leaving the viewer (its back button) quits the game.
#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/services/replay/ReplayRecord.h"

namespace cc {
class Engine;
}
class PlayerControlManager;

class ReplayWatch {
public:
    /// Over a record that outlives it, from step `start`, playing or paused.
    ReplayWatch(const cc::ReplayRecord& record, uint32_t start, bool playing)
        : record_(record), start_(start), playing_(playing) {}

    /// Called before every frame: opens the viewer once the round scene now loaded has set itself up.
    void beforeFrame(cc::Engine& engine);
    /// Frames the record has been shown for (the camera settles on the figure over the first ones).
    long framesShown(cc::Engine& engine) const;

private:
    /// The round scene now loaded has run the frames its set-up takes (the vehicle put in place).
    bool sceneReady(cc::Engine& engine);
    void open(cc::Engine& engine);

    const cc::ReplayRecord& record_;
    uint32_t start_;
    bool playing_;
    cc::Ref<PlayerControlManager> seenControl_;  // the launch control of the scene last opened on
    long seenAtFrame_ = 0;
};
