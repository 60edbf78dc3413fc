#pragma once
// An animation state machine on an object: it plays the clip of its current state on the object
// and its children, follows transitions on triggers and bools, and calls the clips' events as named
// handlers of the object's behaviours.
//
// It runs in the per-frame update, on scaled time or, with "unscaledTime", on real time (panels
// that animate while the game is halted at time scale 0). A disabled animator keeps its state,
// time and parameters and carries on from there when enabled again; only reset() goes back to the
// start. Triggers set while disabled wait until they are consumed.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class Animator;

/// The "controller" field: the name of a file under content/animations/, or the controller
/// itself inline. Loading checks it, and checks that every track target exists below the
/// animator's object, every event names a handler of a behaviour on that object and every picture
/// exists. The check runs when the file holding the animator has been read, so an animator in a
/// template must find its children and handlers in that template, not in what a scene adds to it.
struct AnimatorControllerRef {
    explicit AnimatorControllerRef(Animator& owner) : owner(&owner) {}
    Animator* owner;
    std::string name;  // empty when inline or set in code
    std::shared_ptr<const AnimatorController> controller;
};
void readValue(AnimatorControllerRef& out, const Json& j, LoadContext& ctx, const std::string& ptr);

class Animator : public Behaviour {
public:
    AnimatorControllerRef controller{*this};
    bool unscaledTime = false;

    /// Uses this controller from now on, starting in its default state.
    void setController(std::shared_ptr<const AnimatorController> c);

    /// Sets a trigger; it stays set until a transition consumes it (or resetTrigger).
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    /// Sets a parameter's value; on a trigger, true sets it and false clears it.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    /// Back to the default state at clip time 0, every parameter cleared.
    void reset();

    /// Runs the machine `dt` seconds on (the update does this with the frame's step).
    void advance(float dt);

    const std::string& currentState() const;
    bool isInState(const std::string& name) const { return currentState() == name; }
    float stateTime() const { return time_; }

    static void describe(TypeInfo<Animator>& t);

protected:
    /// Prepares the controller's state now, at load, rather than at its first use in play.
    void created() override;
    void update() override;

private:
    struct Binding {
        Ref<GameObject> object;
        std::string spriteName;  // the picture last looked up, and what it found
        SpriteRef sprite;
        bool warned = false;
    };
    const AnimatorController* machine() const { return controller.controller.get(); }
    void ensureReady();
    void restart();
    void enterState(int state);
    bool takeTransition();
    bool conditionsHold(const AnimatorTransition& t) const;
    bool playSegment(float& remaining);
    bool stillRunning(Handle self, uint64_t epoch) const;
    bool apply(int clipIndex, float t, Handle self);
    void applyTrack(const AnimationTrack& track, Binding& binding, float t);
    bool fireEvents(const AnimationClip& clip, float upTo, Handle self, uint64_t epoch);
    int parameterOrWarn(const std::string& name);

    std::vector<char> values_;                  // one per parameter
    std::vector<std::vector<Binding>> bindings_;  // per clip, per track; resolved on first use
    const AnimatorController* prepared_ = nullptr;  // the controller values_ and bindings_ are for
    int state_ = -1;                            // -1: not entered yet
    float time_ = 0;
    float firedUpTo_ = -1;                      // events at or before this clip time have run
    uint64_t epoch_ = 0;                        // counts state entries, so a handler's reset is noticed
};

}  // namespace cc
