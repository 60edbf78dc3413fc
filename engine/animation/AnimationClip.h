#pragma once
// A clip: tracks that key one property of the animated object (or of a child of it) over time, and
// events that call a named handler at a clip time.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/LoadContext.h"

namespace cc {

enum class AnimatedProperty { Position, Scale, Rotation, Alpha, Color, Active, Sprite, Fill };
/// How numeric keys blend: straight lines, hold until the next key, or ease in and out.
enum class KeyCurve { Linear, Step, Smooth };

/// One key. Numbers sit in `v`: x, y for position and scale; v[0] for rotation (degrees), alpha
/// the fill amount and the active flag (0 or 1); r, g, b, a for colour. Pictures are named in `sprite`.
struct AnimationKey {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    std::string sprite;
};

/// A track's value at some time: the numbers as in a key, and the picture of the key in force.
struct SampledValue {
    float v[4] = {0, 0, 0, 0};
    const std::string* sprite = nullptr;
};

struct AnimationTrack {
    std::string target;  // path below the animated object ("Panel/Icon"); empty: the object itself
    AnimatedProperty property = AnimatedProperty::Position;
    KeyCurve curve = KeyCurve::Linear;
    std::vector<AnimationKey> keys;  // sorted by time, never empty

    /// The value at clip time t. Before the first key the first holds, after the last the last;
    /// the active flag and pictures always hold the last key at or before t.
    SampledValue sample(float t) const;
};

struct AnimationEvent {
    float time = 0;
    std::string handler;  // a registered handler of a behaviour on the animated object
    HandlerArg arg;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; defaults to the last key or event time
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

/// Reads a clip of a controller file (see AnimatorController.h for the format). Throws LoadError.
AnimationClip readAnimationClip(const std::string& name, const Json& j, LoadContext& ctx, const std::string& ptr);

}  // namespace cc
