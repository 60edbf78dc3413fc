/*
 * Turns controller JSON into the indexed form the animator runs on, checking it strictly on the
 * way. parse wraps text in a document and a load context and passes it to read, which reads
 * parameters and clips, then states, then transitions. That order matters: names are resolved to
 * vector indices as they are met, so whatever is referred to must already be in the controller.
 * Each problem goes to the context's fail, which ends the load, so the code after a check relies
 * on it having held.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonDocument.h"

namespace cc {

namespace {

// Refuses any field not in `allowed`, so a misspelt optional field is an error instead of being
// silently ignored. The message points at the field and lists the accepted names.
void checkMembers(const Json& j, LoadContext& ctx, const std::string& ptr, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) ctx.fail(ptr, "an object", j);
    std::string all;
    for (const char* a : allowed) all += (all.empty() ? "" : ", ") + std::string(a);
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) ctx.fail(jsonPointerAppend(ptr, it.key()), "one of the fields [" + all + "]", it.value());
    }
}

std::string stateNames(const AnimatorController& c) {
    std::string s;
    for (auto& st : c.states) s += (s.empty() ? "" : ", ") + st.name;
    return "[" + s + "]";
}

// Resolves a state name to its index. It can be used only once the names of all states are in the
// controller, that is, after the first pass of readStates.
int requireState(const AnimatorController& c, const Json& j, LoadContext& ctx, const std::string& ptr) {
    std::string name;
    readValue(name, j, ctx, ptr);
    int i = c.findState(name);
    if (i < 0) ctx.fail(ptr, "one of the states " + stateNames(c), j);
    return i;
}

// `j` serves only the error message; it differs from `name` under "when", where the parameter is
// the key and `j` is its true or false.
int requireParameter(const AnimatorController& c, const std::string& name, const Json& j, LoadContext& ctx,
                     const std::string& ptr) {
    int i = c.findParameter(name);
    if (i < 0) ctx.fail(ptr, "a parameter declared under \"parameters\", not \"" + name + "\"", j);
    return i;
}

// A parameter's position in this list is its index in conditions and in each animator's values.
void readParameters(AnimatorController& c, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "an object {name: \"trigger\" or \"bool\"}", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string kind;
        readValue(kind, it.value(), ctx, jsonPointerAppend(ptr, it.key()));
        if (kind != "trigger" && kind != "bool") ctx.fail(jsonPointerAppend(ptr, it.key()), "\"trigger\" or \"bool\"", it.value());
        c.parameters.push_back({it.key(), kind == "trigger"});
    }
}

void readClips(AnimatorController& c, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "an object {name: clip}", j);
    for (auto it = j.begin(); it != j.end(); ++it)
        c.clips.push_back(readAnimationClip(it.key(), it.value(), ctx, jsonPointerAppend(ptr, it.key())));
}

// Returns -1 for an unknown name, the same number that means "no clip" in a state, so the caller
// has to tell the two apart.
int findClip(const AnimatorController& c, const std::string& name) {
    for (size_t i = 0; i < c.clips.size(); ++i)
        if (c.clips[i].name == name) return int(i);
    return -1;
}

// States come in two passes: names first, so "next" may name a later state.
void readStates(AnimatorController& c, const Json& j, LoadContext& ctx, const std::string& ptr) {
    // An empty list is refused, which makes the default state index 0 valid when "defaultState" is
    // left out.
    if (!j.is_array() || j.empty()) ctx.fail(ptr, "a non-empty array of states", j);
    for (size_t i = 0; i < j.size(); ++i) {
        std::string sptr = ptr + "/" + std::to_string(i);
        checkMembers(j[i], ctx, sptr, {"name", "clip", "next", "speed"});
        if (!j[i].contains("name")) ctx.fail(sptr, "a \"name\"", j[i]);
        AnimatorState s;
        readValue(s.name, j[i]["name"], ctx, sptr + "/name");
        // "*" is kept free because a transition's "from" uses it for any state.
        if (s.name.empty() || s.name == "*") ctx.fail(sptr + "/name", "a state name (not empty, not \"*\")", j[i]["name"]);
        if (c.findState(s.name) >= 0) ctx.fail(sptr + "/name", "a state name not used before", j[i]["name"]);
        c.states.push_back(s);
    }
    for (size_t i = 0; i < j.size(); ++i) {
        std::string sptr = ptr + "/" + std::to_string(i);
        // The first pass added exactly one state per array element, so the same index fits both.
        AnimatorState& s = c.states[i];
        if (j[i].contains("clip")) {
            std::string clip;
            readValue(clip, j[i]["clip"], ctx, sptr + "/clip");
            s.clip = findClip(c, clip);
            if (s.clip < 0) ctx.fail(sptr + "/clip", "the name of a clip under \"clips\"", j[i]["clip"]);
        }
        if (j[i].contains("next")) s.next = requireState(c, j[i]["next"], ctx, sptr + "/next");
        if (j[i].contains("speed")) {
            readValue(s.speed, j[i]["speed"], ctx, sptr + "/speed");
            // Speed 0 is allowed and holds the clip where it is; the animator's arithmetic counts
            // on clip time not running backwards.
            if (s.speed < 0) ctx.fail(sptr + "/speed", "a speed of 0 or more", j[i]["speed"]);
        }
        // A looping clip starts over instead of ending and a state without a clip has no end, so
        // "next" would never be followed in either.
        if (s.next >= 0 && (s.clip < 0 || c.clips[s.clip].loop))
            ctx.fail(sptr + "/next", "a state whose clip ends (a clip that does not loop) before \"next\"");
    }
}

// Gathers "trigger" and "when" into one list of conditions that must all hold. With "trigger":
// "show" and "when": {"On": false} the list is show = true, On = false.
AnimatorTransition readTransition(const AnimatorController& c, const Json& j, LoadContext& ctx, const std::string& ptr) {
    checkMembers(j, ctx, ptr, {"from", "to", "trigger", "when"});
    if (!j.contains("from") || !j.contains("to")) ctx.fail(ptr, "both \"from\" and \"to\"", j);
    AnimatorTransition t;
    // For "*" nothing is assigned, as `from` starts out as kAnyState.
    if (!(j["from"].is_string() && j["from"].get<std::string>() == "*")) t.from = requireState(c, j["from"], ctx, ptr + "/from");
    t.to = requireState(c, j["to"], ctx, ptr + "/to");
    if (j.contains("trigger")) {
        std::string name;
        readValue(name, j["trigger"], ctx, ptr + "/trigger");
        int p = requireParameter(c, name, j["trigger"], ctx, ptr + "/trigger");
        if (!c.parameters[p].trigger) ctx.fail(ptr + "/trigger", "a parameter declared as \"trigger\"", j["trigger"]);
        t.conditions.push_back({p, true});
        // This mark lets an any-state transition enter the state it is already in; takeTransition
        // skips unmarked ones there.
        t.usesTrigger = true;
    }
    if (j.contains("when")) {
        const Json& when = j["when"];
        if (!when.is_object()) ctx.fail(ptr + "/when", "an object {parameter: true or false}", when);
        for (auto it = when.begin(); it != when.end(); ++it) {
            std::string cptr = jsonPointerAppend(ptr + "/when", it.key());
            int p = requireParameter(c, it.key(), it.value(), ctx, cptr);
            bool value = true;
            readValue(value, it.value(), ctx, cptr);
            t.conditions.push_back({p, value});
            // A trigger listed under "when" counts only if it must be set. Waiting for a trigger
            // to be clear can hold frame after frame, just like a bool.
            t.usesTrigger = t.usesTrigger || (c.parameters[p].trigger && value);
        }
    }
    // An empty list would count as holding, so the transition would fire at every step.
    if (t.conditions.empty()) ctx.fail(ptr, "a \"trigger\" or \"when\" condition (use a state's \"next\" to leave at the clip's end)", j);
    return t;
}

}  // namespace

// Searches by exact name and returns -1 if there is none. Callers keep the index rather than the
// name, so the vector must not be reordered after reading.
int AnimatorController::findParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

int AnimatorController::findState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::read(const Json& j, LoadContext& ctx, const std::string& ptr) {
    checkMembers(j, ctx, ptr, {"parameters", "defaultState", "states", "transitions", "clips"});
    auto c = std::make_shared<AnimatorController>();
    // For an inline controller this is the file that contains the animator.
    c->source = ctx.file();
    if (j.contains("parameters")) readParameters(*c, j["parameters"], ctx, ptr + "/parameters");
    if (j.contains("clips")) readClips(*c, j["clips"], ctx, ptr + "/clips");
    if (!j.contains("states")) ctx.fail(ptr, "a \"states\" array", j);
    readStates(*c, j["states"], ctx, ptr + "/states");
    if (j.contains("defaultState")) c->defaultState = requireState(*c, j["defaultState"], ctx, ptr + "/defaultState");
    if (j.contains("transitions")) {
        const Json& list = j["transitions"];
        if (!list.is_array()) ctx.fail(ptr + "/transitions", "an array of transitions", list);
        // The order of the file is kept, because the animator takes the first transition that
        // fits.
        for (size_t i = 0; i < list.size(); ++i)
            c->transitions.push_back(readTransition(*c, list[i], ctx, ptr + "/transitions/" + std::to_string(i)));
    }
    return c;
}

// Text that is not valid JSON is reported under `sourceName` with the place of the error. The
// empty pointer passed to read stands for the document's root, so later messages give paths from
// the top of the file.
std::shared_ptr<const AnimatorController> AnimatorController::parse(const std::string& jsonText, const std::string& sourceName) {
    LoadContext ctx(sourceName);
    JsonDocument doc = readJsonDocument(jsonText);
    if (!doc.value) throw LoadError(sourceName + ": " + doc.where());
    return read(*doc.value, ctx, "");
}

}  // namespace cc
