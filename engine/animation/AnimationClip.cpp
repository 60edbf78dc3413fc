/*
 * Turns the JSON description of an animation clip into tracks of timed keys plus a list of timed
 * events, and works out a track's value at a given time. readAnimationClip drives the parsing: it
 * hands each track and event to its own reader, then derives the clip's length from what they
 * returned. Malformed input is reported through LoadContext::fail with a JSON pointer to the
 * offending spot. AnimationTrack::sample relies on what the readers enforce, namely at least one
 * key per track and key times that do not go backwards.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace cc {

namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// The accepted spellings of "property". The error text in readTrack repeats them by hand, so a new
// entry has to be added there too, and its value needs a case in readKeyValue.
constexpr PropertyName kProperties[] = {
    {"position", AnimatedProperty::Position}, {"scale", AnimatedProperty::Scale},
    {"rotation", AnimatedProperty::Rotation}, {"alpha", AnimatedProperty::Alpha},
    {"color", AnimatedProperty::Color},       {"active", AnimatedProperty::Active},
    {"sprite", AnimatedProperty::Sprite},     {"fill", AnimatedProperty::Fill},
};

// An on/off state or a sprite has no halfway value, so sample keeps the earlier key's value for
// these whatever curve the track names.
bool holdsLastKey(AnimatedProperty p) { return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite; }

// Maps the fraction of the way between two keys to the fraction of the value change to apply. Step
// stays at 0, so the earlier value holds until the next key's time; Smooth eases in and out,
// turning 0.25 into 0.0625 * 2.5 = 0.15625 and leaving 0, 0.5 and 1 where they are.
float shape(KeyCurve curve, float f) {
    switch (curve) {
        case KeyCurve::Step: return 0;
        case KeyCurve::Smooth: return f * f * (3 - 2 * f);
        case KeyCurve::Linear: break;
    }
    return f;
}

// Rejects a member outside the allowed list, so a misspelt optional field is reported instead of
// being silently ignored.
void checkMembers(const Json& j, LoadContext& ctx, const std::string& ptr, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) ctx.fail(ptr, "an object", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        std::string all;
        for (const char* a : allowed) {
            known = known || it.key() == a;
            all += (all.empty() ? "" : ", ") + std::string(a);
        }
        if (!known) ctx.fail(jsonPointerAppend(ptr, it.key()), "one of the fields [" + all + "]", it.value());
    }
}

// Packs the value into the key's four float slots: x and y for position and scale, one number for
// rotation, fill and alpha, four for a colour, 1 or 0 for active. A sprite goes into its own
// field. The common slots let sample blend without knowing the property.
void readKeyValue(AnimationKey& key, AnimatedProperty property, const Json& j, LoadContext& ctx, const std::string& ptr) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale: {
            Vec2 v;
            readValue(v, j, ctx, ptr);
            key.v[0] = v.x;
            key.v[1] = v.y;
            break;
        }
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Fill:
        case AnimatedProperty::Alpha: readValue(key.v[0], j, ctx, ptr); break;
        case AnimatedProperty::Color: {
            Color c;
            readValue(c, j, ctx, ptr);
            key.v[0] = c.r, key.v[1] = c.g, key.v[2] = c.b, key.v[3] = c.a;
            break;
        }
        case AnimatedProperty::Active: {
            bool b = false;
            readValue(b, j, ctx, ptr);
            key.v[0] = b ? 1.0f : 0.0f;
            break;
        }
        case AnimatedProperty::Sprite: readValue(key.sprite, j, ctx, ptr); break;
    }
}

AnimationTrack readTrack(const Json& j, LoadContext& ctx, const std::string& ptr) {
    checkMembers(j, ctx, ptr, {"target", "property", "curve", "keys"});
    AnimationTrack track;
    if (j.contains("target")) readValue(track.target, j["target"], ctx, ptr + "/target");
    if (!j.contains("property")) ctx.fail(ptr, "a \"property\"", j);
    std::string property;
    readValue(property, j["property"], ctx, ptr + "/property");
    auto found = std::find_if(std::begin(kProperties), std::end(kProperties), [&](auto& p) { return property == p.name; });
    if (found == std::end(kProperties))
        ctx.fail(ptr + "/property", "one of [position, scale, rotation, alpha, color, active, sprite, fill]", j["property"]);
    // Reached only with a match: the code counts on ctx.fail not returning, as found would
    // otherwise be the end of the table.
    track.property = found->property;
    if (j.contains("curve")) {
        std::string curve;
        readValue(curve, j["curve"], ctx, ptr + "/curve");
        if (curve == "linear") track.curve = KeyCurve::Linear;
        else if (curve == "step") track.curve = KeyCurve::Step;
        else if (curve == "smooth") track.curve = KeyCurve::Smooth;
        else ctx.fail(ptr + "/curve", "one of [linear, step, smooth]", j["curve"]);
    }
    // An empty list is refused because sample and the length calculation read the first or last
    // key without checking.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        ctx.fail(ptr + "/keys", "a non-empty array of keys [time, value]", j.contains("keys") ? j["keys"] : Json());
    const Json& keys = j["keys"];
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string kptr = ptr + "/keys/" + std::to_string(i);
        const Json& k = keys[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number()) ctx.fail(kptr, "a key [time, value]", k);
        AnimationKey key;
        key.time = k[0].get<float>();
        if (key.time < 0) ctx.fail(kptr + "/0", "a time of 0 or more", k[0]);
        // Equal times pass, which allows a sudden jump: with keys [1, 5] and [1, 9] between
        // others, the value approaches 5 before time 1 and is 9 from time 1 on.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            ctx.fail(kptr + "/0", "keys in time order (not before " + std::to_string(track.keys.back().time) + ")", k[0]);
        readKeyValue(key, track.property, k[1], ctx, kptr + "/1");
        track.keys.push_back(std::move(key));
    }
    return track;
}

AnimationEvent readEvent(const Json& j, LoadContext& ctx, const std::string& ptr) {
    checkMembers(j, ctx, ptr, {"time", "handler", "arg"});
    AnimationEvent e;
    if (!j.contains("time") || !j.contains("handler")) ctx.fail(ptr, "both \"time\" and \"handler\"", j);
    readValue(e.time, j["time"], ctx, ptr + "/time");
    if (e.time < 0) ctx.fail(ptr + "/time", "a time of 0 or more", j["time"]);
    readValue(e.handler, j["handler"], ctx, ptr + "/handler");
    if (e.handler.empty()) ctx.fail(ptr + "/handler", "a handler name", j["handler"]);
    if (j.contains("arg")) readValue(e.arg, j["arg"], ctx, ptr + "/arg");
    return e;
}

}  // namespace

// Finds the two keys around t by binary search and blends them. The sprite in the result points
// into this track's keys, so it is valid only as long as they are neither changed nor destroyed.
SampledValue AnimationTrack::sample(float t) const {
    auto hold = [](const AnimationKey& k) {
        SampledValue out;
        for (int i = 0; i < 4; ++i) out.v[i] = k.v[i];
        out.sprite = &k.sprite;
        return out;
    };
    // Times outside the keys hold the nearest end value. These two returns also ensure that the
    // search below finds a key with another one before it, so both next and next - 1 can be
    // dereferenced.
    if (t <= keys.front().time) return hold(keys.front());
    if (t >= keys.back().time) return hold(keys.back());
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const AnimationKey& k) { return time < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    SampledValue out = hold(a);
    if (holdsLastKey(property) || b.time <= a.time) return out;
    // With keys of 10 at time 1 and 20 at time 3, t = 1.5 gives a fraction of 0.25: linear yields
    // 12.5, smooth 11.5625 and step 10.
    float f = shape(curve, (t - a.time) / (b.time - a.time));
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
    return out;
}

AnimationClip readAnimationClip(const std::string& name, const Json& j, LoadContext& ctx, const std::string& ptr) {
    checkMembers(j, ctx, ptr, {"length", "loop", "tracks", "events"});
    AnimationClip clip;
    clip.name = name;
    if (j.contains("loop")) readValue(clip.loop, j["loop"], ctx, ptr + "/loop");
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) ctx.fail(ptr + "/tracks", "an array of tracks", j["tracks"]);
        for (size_t i = 0; i < j["tracks"].size(); ++i)
            clip.tracks.push_back(readTrack(j["tracks"][i], ctx, ptr + "/tracks/" + std::to_string(i)));
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) ctx.fail(ptr + "/events", "an array of events", j["events"]);
        for (size_t i = 0; i < j["events"].size(); ++i)
            clip.events.push_back(readEvent(j["events"][i], ctx, ptr + "/events/" + std::to_string(i)));
        // Unlike keys, events may be listed out of order. The stable sort keeps those with the
        // same time in the order they were written.
        std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    // Without an explicit length the clip ends at its latest key or event: a last key at 2 and an
    // event at 2.5 give 2.5. An explicit length may extend that but not cut it short.
    float last = 0;
    for (auto& t : clip.tracks) last = std::max(last, t.keys.back().time);
    for (auto& e : clip.events) last = std::max(last, e.time);
    clip.length = last;
    if (j.contains("length")) {
        readValue(clip.length, j["length"], ctx, ptr + "/length");
        if (clip.length < last) ctx.fail(ptr + "/length", "a length of at least the last key or event time " + std::to_string(last), j["length"]);
    }
    // Checked after the length is final, so a looping clip whose keys all sit at time 0 passes
    // only if it states a longer length.
    if (clip.loop && clip.length <= 0) ctx.fail(ptr + "/loop", "a looping clip to last longer than 0 seconds");
    return clip;
}

}  // namespace cc
