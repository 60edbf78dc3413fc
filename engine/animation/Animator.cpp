/*
 * Runs a shared, read-only controller on one object, keeping parameter values, current state, clip
 * time and track bindings per animator. Loading resolves the controller and defers a check of its
 * names against the object. Each update calls advance, which takes at most one transition and then
 * plays segments of clips: a segment writes the sampled tracks to the objects, fires the events
 * passed, and may enter the state's "next". Handlers can reset, disable or destroy the animator in
 * the middle of this, so a handle and the entry counter epoch_ are compared after each call out.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/VisualTargets.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/scene/PresentationOrder.h"

namespace cc {

namespace {

// True when some behaviour has the handler and the event's argument converts to the kind it takes.
// Only the success of the conversion matters here; the converted value is dropped.
bool hasHandlerTaking(GameObject& o, const AnimationEvent& e) {
    for (auto& b : o.behaviours()) {
        const TypeEntry* t = b->type();
        const HandlerEntry* h = t ? t->findHandler(e.handler) : nullptr;
        HandlerArg converted;
        if (h && convertHandlerArg(e.arg, h->kind, converted)) return true;
    }
    return false;
}

// Everything a controller names on the animated object must be there when the file loads.
void checkAgainstObject(GameObject& o, const AnimatorController& c, LoadContext& ctx, const std::string& ptr) {
    for (auto& clip : c.clips) {
        for (auto& track : clip.tracks) {
            if (!track.target.empty() && !o.findChild(track.target))
                ctx.fail(ptr, "a child \"" + track.target + "\" below \"" + o.name() + "\" for a track of clip \"" + clip.name +
                                  "\" (" + c.source + "), but there is none");
            if (track.property != AnimatedProperty::Sprite) continue;
            // An empty picture name passes, because applyTrack treats it as "no picture" and looks
            // nothing up.
            for (auto& k : track.keys)
                if (!k.sprite.empty() && !SpriteLibrary::of(o.engine()).reference(k.sprite))
                    ctx.fail(ptr, "sprite names under content/sprites in clip \"" + clip.name + "\" (" + c.source + "), not \"" +
                                      k.sprite + "\"");
        }
        for (auto& e : clip.events)
            if (!hasHandlerTaking(o, e))
                ctx.fail(ptr, "a behaviour on \"" + o.name() + "\" with the handler \"" + e.handler + "\" (taking that argument) for the event at " +
                                  std::to_string(e.time) + " s of clip \"" + clip.name + "\" (" + c.source + "), but there is none");
    }
}

}  // namespace

// A string goes through the shared AnimationLibrary, an object is parsed for this animator alone,
// and anything else fails the load.
void readValue(AnimatorControllerRef& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_string()) {
        readValue(out.name, j, ctx, ptr);
        try {
            out.controller = AnimationLibrary::of(out.owner->engine()).controller(out.name);
        } catch (const LoadError& e) {
            // The library's error speaks of the controller file; failing again here adds the place
            // in the file that names it.
            ctx.fail(ptr, std::string("a usable animation controller, but ") + e.what());
        }
    } else if (j.is_object()) {
        out.name.clear();
        out.controller = AnimatorController::read(j, ctx, ptr);
    } else {
        ctx.fail(ptr, "the name of a file under content/animations, or a controller object", j);
    }
    // Put off because the object's children and its other behaviours may not have been read yet.
    // `out` and `ctx` are captured by reference and so must stay where they are until the deferred
    // call has run; `ptr` is copied.
    ctx.defer([&out, &ctx, ptr] { checkAgainstObject(out.owner->gameObject(), *out.controller, ctx, ptr); });
}

void Animator::describe(TypeInfo<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("unscaledTime", &Animator::unscaledTime)
        .handler("setTrigger", &Animator::setTrigger)
        .handler("resetTrigger", &Animator::resetTrigger)
        .handler("reset", &Animator::reset)
        .executionOrder(kPresentationOrder);
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller.controller = std::move(c);
    controller.name.clear();
    // Forgetting the prepared controller makes ensureReady restart even if the same one is set
    // again, or a new one happens to lie at the old one's address.
    prepared_ = nullptr;
    ensureReady();
}

void Animator::created() { ensureReady(); }

// Restarts only when the controller is not the one values_ and bindings_ were sized for, so
// calling it repeatedly costs one comparison and loses no state.
void Animator::ensureReady() {
    if (machine() && machine() != prepared_) restart();
}

// Sizes the per-controller data and enters the default state. Clearing bindings_ before the resize
// drops old objects, pictures and warning marks, which belong to other tracks. Nothing is written
// to the object until the next advance.
void Animator::restart() {
    const AnimatorController& m = *machine();
    prepared_ = &m;
    values_.assign(m.parameters.size(), 0);
    bindings_.clear();
    bindings_.resize(m.clips.size());
    for (size_t i = 0; i < m.clips.size(); ++i) bindings_[i].resize(m.clips[i].tracks.size());
    enterState(m.defaultState);
}

// Keeps the bindings, since the controller is the same. Called from an event handler it also ends
// the running step, because enterState changes epoch_.
void Animator::reset() {
    if (!machine()) return;
    ensureReady();
    values_.assign(values_.size(), 0);
    enterState(machine()->defaultState);
}

void Animator::enterState(int state) {
    state_ = state;
    time_ = 0;
    // Below zero rather than zero, so that an event at clip time 0 still counts as not yet fired.
    firedUpTo_ = -1;
    ++epoch_;
}

// Gives an empty name while there is no controller or it is not prepared yet; state_ could
// otherwise index the states of a different controller. The static string keeps the returned
// reference valid.
const std::string& Animator::currentState() const {
    static const std::string none;
    return machine() && state_ >= 0 && machine() == prepared_ ? machine()->states[state_].name : none;
}

// Returns the index into values_, or -1 after a warning. Preparing comes first, so that an index
// that is found fits values_.
int Animator::parameterOrWarn(const std::string& name) {
    if (!machine()) {
        logWarning("animator on " + gameObject().path() + " has no controller; parameter \"" + name + "\" ignored");
        return -1;
    }
    ensureReady();
    int p = machine()->findParameter(name);
    if (p < 0) logWarning("animator on " + gameObject().path() + " (" + machine()->source + ") has no parameter \"" + name + "\"");
    return p;
}

void Animator::setTrigger(const std::string& name) { setBool(name, true); }
void Animator::resetTrigger(const std::string& name) { setBool(name, false); }

void Animator::setBool(const std::string& name, bool value) {
    int p = parameterOrWarn(name);
    if (p >= 0) values_[p] = value;
}

// Being const it cannot prepare the controller, so an unprepared one reads as false, and so does
// an unknown name, without a warning.
bool Animator::getBool(const std::string& name) const {
    int p = machine() && machine() == prepared_ ? machine()->findParameter(name) : -1;
    return p >= 0 && values_[p];
}

void Animator::update() { advance(unscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime); }

// ---------------------------------------------------------------- running

void Animator::advance(float dt) {
    if (!machine()) return;
    std::shared_ptr<const AnimatorController> keep = controller.controller;  // a handler may swap it
    ensureReady();
    // Taken once per step and before any playing, so a trigger set since the last step shows its
    // new state in this one. A state entered through "next" further down has its transitions
    // tested in the next step.
    takeTransition();
    float remaining = std::max(dt, 0.0f);
    // A chain of states ending at once, or a looping clip, can take several segments in one step.
    for (int segment = 0; segment < 16; ++segment)
        if (!playSegment(remaining)) break;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions)
        if (bool(values_[c.parameter]) != c.value) return false;
    return true;
}

bool Animator::takeTransition() {
    const AnimatorController& m = *machine();
    // Any-state transitions first; one that only tests bools must not restart its own target
    // state every frame.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : m.transitions) {
            bool any = t.from == AnimatorTransition::kAnyState;
            if (pass == 0 ? !any : (any || t.from != state_)) continue;
            if (any && t.to == state_ && !t.usesTrigger) continue;
            if (!conditionsHold(t)) continue;
            // Only triggers are cleared; bools keep their value. Triggers that other transitions
            // test stay set.
            for (auto& c : t.conditions)
                if (m.parameters[c.parameter].trigger) values_[c.parameter] = 0;
            enterState(t.to);
            return true;
        }
    return false;
}

// The handle must be resolved first: if the animator is gone, the members read after it no longer
// exist.
bool Animator::stillRunning(Handle self, uint64_t epoch) const {
    return HandleTable::resolve(self) && isActiveAndEnabled() && epoch_ == epoch;
}

// Plays the current state's clip on by up to `remaining` seconds. True when time is left over (or a
// next state was entered) for another segment.
bool Animator::playSegment(float& remaining) {
    const AnimatorController& m = *machine();
    const AnimatorState& s = m.states[state_];
    // Without a clip only the clock runs on. Such a state is left by a transition alone, as
    // readStates refuses "next" on it.
    if (s.clip < 0) {
        time_ += remaining * s.speed;
        remaining = 0;
        return false;
    }
    const AnimationClip& clip = m.clips[s.clip];
    // Whole extra rounds of a loop are cut away so that a long frame cannot use up the segment
    // limit. With length 1, speed 2 and 2.75 s left, 5.5 clip seconds shrink to 0.5, which is 0.25
    // s.
    if (clip.loop && remaining * s.speed > clip.length) remaining = std::fmod(remaining * s.speed, clip.length) / s.speed;
    float end = time_ + remaining * s.speed;
    bool reachesEnd = end >= clip.length;
    float reached = reachesEnd ? clip.length : end;
    // Clip time is turned back into real time for what follows. With length 0.5, time_ 0.4, speed
    // 2 and 0.25 s left, the end takes 0.05 s and 0.2 s remain.
    remaining = reachesEnd && s.speed > 0 ? std::max(0.0f, remaining - (clip.length - time_) / s.speed) : 0;
    time_ = reached;

    Handle self = handle();
    // Noted before apply and the handlers run, so that any state entry they cause shows up as a
    // different number.
    uint64_t epoch = epoch_;
    if (!apply(s.clip, reached, self) || !stillRunning(self, epoch)) return false;
    if (!fireEvents(clip, reached, self, epoch)) return false;
    if (!reachesEnd) return false;
    if (clip.loop) {
        time_ = 0;
        firedUpTo_ = -1;
        return remaining > 0;
    }
    if (s.next >= 0) {
        enterState(s.next);
        // True even with no time left, so the next state's pose at time 0 is applied in this same
        // step.
        return true;
    }
    // The clip stays at its end: later steps apply the last pose again, but firedUpTo_ keeps its
    // events from repeating.
    remaining = 0;
    return false;
}

bool Animator::apply(int clipIndex, float t, Handle self) {
    const AnimationClip& clip = machine()->clips[clipIndex];
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        applyTrack(clip.tracks[i], bindings_[clipIndex][i], t);
        // Applying a track may have destroyed this animator, so this is tested before bindings_ is
        // touched again.
        if (!HandleTable::resolve(self)) return false;
    }
    return true;
}

// Looks the target up when the binding holds no object, so a missing child is searched for again
// each time and picked up once it appears. Position, scale and rotation are written only if they
// differ; the binding warns once.
void Animator::applyTrack(const AnimationTrack& track, Binding& binding, float t) {
    GameObject* o = binding.object.get();
    if (!o) {
        o = track.target.empty() ? &gameObject() : gameObject().findChild(track.target);
        if (!o) {
            if (!binding.warned) logWarning("animator on " + gameObject().path() + ": no child \"" + track.target + "\" to animate");
            binding.warned = true;
            return;
        }
        binding.object = o;
    }
    SampledValue k = track.sample(t);
    Transform& tr = o->transform();
    switch (track.property) {
        case AnimatedProperty::Position:
            if (tr.localPosition() != Vec2{k.v[0], k.v[1]}) tr.setLocalPosition({k.v[0], k.v[1]});
            return;
        case AnimatedProperty::Scale:
            if (tr.localScale() != Vec2{k.v[0], k.v[1]}) tr.setLocalScale({k.v[0], k.v[1]});
            return;
        case AnimatedProperty::Rotation:
            if (tr.localRotation() != k.v[0]) tr.setLocalRotation(k.v[0]);
            return;
        case AnimatedProperty::Active: o->setActive(k.v[0] > 0.5f); return;
        default: break;
    }
    bool shown = false;
    if (track.property == AnimatedProperty::Alpha) shown = setAnimatedAlpha(*o, k.v[0]);
    if (track.property == AnimatedProperty::Color) shown = setAnimatedColor(*o, {k.v[0], k.v[1], k.v[2], k.v[3]});
    if (track.property == AnimatedProperty::Fill) shown = setAnimatedFill(*o, k.v[0]);
    if (track.property == AnimatedProperty::Sprite) {
        const std::string& name = *k.sprite;
        // Looks up only when the key's picture changes, or when a named picture was not found last
        // time.
        if (binding.spriteName != name || (!binding.sprite && !name.empty())) {
            const VectorSprite* found = name.empty() ? nullptr : SpriteLibrary::of(engine()).reference(name);
            binding.sprite = SpriteRef(found);
            binding.spriteName = name;
        }
        shown = setAnimatedSprite(*o, binding.sprite);
    }
    if (!shown && !binding.warned)
        logWarning("animator on " + gameObject().path() + ": \"" + o->path() + "\" has no sprite, image, text or group that shows this animated " +
                   (track.property == AnimatedProperty::Sprite ? "picture" : track.property == AnimatedProperty::Fill ? "fill" : "colour"));
    binding.warned = binding.warned || !shown;
}

bool Animator::fireEvents(const AnimationClip& clip, float upTo, Handle self, uint64_t epoch) {
    for (const AnimationEvent& e : clip.events) {
        // Skips what ran in earlier steps. After a step to 0.4, a step to 0.6 fires an event at
        // 0.5 or exactly 0.6, but not one at 0.4.
        if (e.time <= firedUpTo_) continue;
        if (e.time > upTo) break;
        // Recorded before the call, so a handler that disables the animator does not get the same
        // event again when play resumes.
        firedUpTo_ = e.time;
        if (engine().sendMessage(gameObject(), e.handler, e.arg) == 0)
            logWarning("animator on " + gameObject().path() + ": no behaviour took the event \"" + e.handler + "\"");
        if (!stillRunning(self, epoch)) return false;
    }
    firedUpTo_ = upTo;
    return true;
}

}  // namespace cc
