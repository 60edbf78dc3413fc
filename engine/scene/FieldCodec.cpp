/*
 * Turns content JSON into typed field values and stops the load on a value of the wrong shape,
 * naming its place by the JSON pointer in ptr. Plain values are written at once. References take
 * two steps: the path is read now, and the object is looked up in a callback given to ctx.defer.
 * Code after a failed check relies on ctx.fail not returning.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"

namespace cc {

void readValue(float& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_number()) ctx.fail(ptr, "a number", j);
    out = j.get<float>();
}

void readValue(double& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_number()) ctx.fail(ptr, "a number", j);
    out = j.get<double>();
}

void readValue(int& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        // Read as 64 bits so that the range is checked before narrowing: 3000000000 fails here
        // instead of wrapping.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) ctx.fail(ptr, "a 32-bit whole number", j);
        out = int(v);
        return;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // A float passes if it has no fraction: 3.0 gives 3, 2.5 fails. The bound keeps the cast
        // inside int's range, so 2000000000.0 is refused although an int could hold it.
        if (std::floor(d) == d && std::fabs(d) < 2e9) {
            out = int(d);
            return;
        }
    }
    ctx.fail(ptr, "a whole number", j);
}

int EnumValues::read(const Json& j, const LoadContext& ctx, const std::string& ptr) const {
    if (j.is_string()) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == j.get_ref<const std::string&>()) return int(i);
    } else if (j.is_number()) {
        double d = j.get<double>();
        // With three names, 2 and 2.0 give 2, while 3, -1 and 1.5 fall through to the failure
        // below.
        if (d >= 0 && d < double(names.size()) && std::floor(d) == d) return int(d);
    }
    std::string all;
    for (auto& n : names) all += (all.empty() ? "" : ", ") + n;
    ctx.fail(ptr, "one of [" + all + "] (or 0 to " + std::to_string(names.size() - 1) + ") for " + field, j);
}

void readValue(bool& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_boolean()) ctx.fail(ptr, "true or false", j);
    out = j.get<bool>();
}

void readValue(std::string& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_string()) ctx.fail(ptr, "a string", j);
    out = j.get<std::string>();
}

void readValue(Color& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    // The string test must come first, because get_ref throws its own error on any other kind of
    // value.
    if (!j.is_string() || !parseHexColor(j.get_ref<const std::string&>().c_str(), out))
        ctx.fail(ptr, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
}

void readValue(Vec2& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    // The array and size tests guard the indexing that follows them.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        ctx.fail(ptr, "a vector [x, y]", j);
    out = {j[0].get<float>(), j[1].get<float>()};
}

void readValue(TemplateRef& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_null()) {
        out.name.clear();
        return;
    }
    if (!j.is_string()) ctx.fail(ptr, "a template name", j);
    out.name = j.get<std::string>();
    if (ctx.templateExists && !ctx.templateExists(out.name))
        ctx.fail(ptr, "the name of a template under content/templates", j);
}

// Integers are tested before numbers in general, since is_number holds for both: 3 is kept as an
// int, 3.0 as a float.
void readValue(HandlerArg& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_null()) out = std::monostate{};
    else if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = int(j.get<int64_t>());
    else if (j.is_number()) out = j.get<float>();
    else if (j.is_string()) out = j.get<std::string>();
    else ctx.fail(ptr, "a handler argument (null, bool, number or string)", j);
}

void readValue(HandlerCall& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "a handler call {\"target\": path, \"handler\": name}", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k != "target" && k != "handler" && k != "arg")
            ctx.fail(jsonPointerAppend(ptr, k), "one of the fields [target, handler, arg]", it.value());
    }
    if (!j.contains("target") || !j.contains("handler")) ctx.fail(ptr, "both \"target\" and \"handler\"", j);
    std::string path = readReferencePath(j["target"], ctx, jsonPointerAppend(ptr, "target"));
    readValue(out.handler, j["handler"], ctx, jsonPointerAppend(ptr, "handler"));
    if (j.contains("arg")) readValue(out.arg, j["arg"], ctx, jsonPointerAppend(ptr, "arg"));
    // A null target reads as an empty path, which a plain reference allows but a call does not.
    if (path.empty()) ctx.fail(jsonPointerAppend(ptr, "target"), "a path to an object in this file", j["target"]);
    // out and ctx are captured by reference, so both must stay at the same address until the
    // deferred check runs.
    ctx.defer([&out, &ctx, path, ptr] {
        GameObject* o = resolveReferencePath(ctx, path, jsonPointerAppend(ptr, "target"));
        bool found = false;
        for (auto& b : o->behaviours()) {
            const TypeEntry* t = b->type();
            const HandlerEntry* h = t ? t->findHandler(out.handler) : nullptr;
            if (!h) continue;
            HandlerArg converted;
            // Only a check: converted is dropped and out.arg keeps the value as read. The first
            // behaviour with the handler decides, as in HandlerCall::call.
            if (!convertHandlerArg(out.arg, h->kind, converted))
                ctx.fail(jsonPointerAppend(ptr, "arg"), "an argument that handler " + out.handler + " takes");
            found = true;
            break;
        }
        if (!found) ctx.fail(jsonPointerAppend(ptr, "handler"), "a handler of a behaviour on \"" + path + "\", not \"" + out.handler + "\"");
        out.target = o;
    });
}

// False also comes back when callHandler itself reports false; later behaviours with the same
// handler are not tried.
bool HandlerCall::call() const {
    GameObject* o = target.get();
    if (!o) return false;
    for (auto& b : o->behaviours())
        if (b->hasHandler(handler)) return b->callHandler(handler, arg);
    return false;
}

// An empty string is refused so that an empty result can only mean null.
std::string readReferencePath(const Json& j, LoadContext& ctx, const std::string& ptr) {
    if (j.is_null()) return "";
    if (!j.is_string() || j.get_ref<const std::string&>().empty())
        ctx.fail(ptr, "a path to an object in this file, or null", j);
    return j.get<std::string>();
}

// Never returns null, so callers use the result unchecked; a context without findByPath fails like
// an unknown path.
GameObject* resolveReferencePath(LoadContext& ctx, const std::string& path, const std::string& ptr) {
    GameObject* o = ctx.findByPath ? ctx.findByPath(path) : nullptr;
    if (!o) ctx.fail(ptr, "a path to an object in this file, but \"" + path + "\" names none");
    return o;
}

}  // namespace cc
