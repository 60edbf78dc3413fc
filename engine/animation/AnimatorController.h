#pragma once
// The data of an animation state machine: parameters, states, transitions and clips. Shared, read
// only, by every animator that uses it. Written in content as a file under content/animations/ or
// inline in the animator's "controller" field:
//
//   { "parameters": { "show": "trigger", "On": "bool" },
//     "defaultState": "Hidden",                          -- optional; the first state otherwise
//     "states": [ { "name": "Hidden", "clip": "hidden" },
//                 { "name": "Showing", "clip": "show", "next": "Shown", "speed": 1 },
//                 { "name": "Shown" } ],                 -- a state without clip changes nothing
//     "transitions": [ { "from": "*", "to": "Showing", "trigger": "show" },
//                      { "from": "Shown", "to": "Hidden", "when": { "On": false } } ],
//     "clips": { "show": { "length": 0.5, "loop": false,
//                          "tracks": [ { "target": "Panel", "property": "scale", "curve": "smooth",
//                                        "keys": [[0, [0, 0]], [0.5, [1, 1]]] } ],
//                          "events": [ { "time": 0.5, "handler": "endShow" } ] } } }
//
// "next" leaves a state when its clip (not looping) has played to its end. A transition fires when
// its trigger is set and every "when" parameter has the value given; "*" is any state, checked
// before the current state's own transitions. Firing a transition consumes the triggers it tested.
// Track properties: position, scale (local [x, y]), rotation (local degrees), alpha (0..1), color
// ("#RRGGBBAA"), active (bool), sprite (a picture name), fill (a UI image's fill, 0..1); curves:
// linear, step, smooth.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace cc {

struct AnimatorParameter {
    std::string name;
    bool trigger = false;  // a trigger is set by setTrigger and consumed by the transition it fires
};

struct AnimatorCondition {
    int parameter = -1;
    bool value = true;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold; never empty
    bool usesTrigger = false;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // -1: no clip
    int next = -1;  // state entered when the clip has played to its end; -1: stay
    float speed = 1;
};

class AnimatorController {
public:
    std::string source;  // the file it came from, for messages
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationClip> clips;
    int defaultState = 0;

    int findParameter(const std::string& name) const;
    int findState(const std::string& name) const;

    /// Reads a controller strictly; throws LoadError naming the file, the JSON pointer and what
    /// was expected.
    static std::shared_ptr<const AnimatorController> read(const Json& j, LoadContext& ctx, const std::string& ptr);
    /// Parses JSON text (tests and tools). Throws LoadError.
    static std::shared_ptr<const AnimatorController> parse(const std::string& jsonText, const std::string& sourceName);
};

}  // namespace cc
