#pragma once
// A service that takes part in the frame loop (physics, rendering, audio, tweens, the host
// transport). Systems run in the order they were added.

namespace cc {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After input is read, before messages and fixed steps.
    virtual void frameBegin() {}
    /// One physics step of `dt` seconds and its callbacks, after every behaviour's fixedUpdate.
    virtual void fixedStep(float dt) {}
    /// After every behaviour's lateUpdate.
    virtual void lateFrame() {}
    /// Draws the frame (world, then UI, then host overlays, by system order).
    virtual void render() {}
    /// After end-of-frame routines and destruction.
    virtual void frameEnd() {}
    /// Right before the objects of the old scene go.
    virtual void sceneUnloading() {}
};

}  // namespace cc
