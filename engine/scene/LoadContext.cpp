/*
 * Turns failed checks on content JSON into LoadError messages that name the file and the pointer.
 * jsonArraySize and jsonForEachMember test a value's type and report through the context's fail,
 * which throws, so code after them can rely on the type. Work queued with defer waits for
 * runDeferred, to be called once the objects it refers to exist.
 */
#include "engine/scene/LoadContext.h"

#include <nlohmann/json.hpp>

namespace cc {

std::string describeJson(const Json& j) {
    std::string text = j.dump();
    // Keeps the text within 40 bytes: 37 of the dump plus three dots.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "bool " + text;
        case Json::value_t::string: return "string " + text;
        case Json::value_t::array: return "array " + text;
        case Json::value_t::object: return "object " + text;
        case Json::value_t::discarded: return "nothing";
        default: return "number " + text;
    }
}

void LoadContext::fail(const std::string& pointer, const std::string& expected, const Json& got) const {
    throw LoadError(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": expected " + expected + ", got " + describeJson(got));
}

void LoadContext::fail(const std::string& pointer, const std::string& expected, const Json& got,
                       const std::string& hint) const {
    throw LoadError(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": expected " + expected + ", got " +
                    describeJson(got) + "; " + hint);
}

// The message carries on from the word "expected", and no found value is described.
void LoadContext::fail(const std::string& pointer, const std::string& message) const {
    throw LoadError(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": expected " + message);
}

void LoadContext::runDeferred() {
    // Resolving may not add more work, but be safe with indices.
    for (size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
    // Reached only when no resolver threw; a failure leaves the whole queue in place.
    deferred_.clear();
}

void onlyTopLevelKey(const Json& doc, const LoadContext& ctx, const char* key) {
    // A document without `key` passes, so its presence is for the caller to check.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::string pointer = jsonPointerAppend("", it.key());
        if (it.key() == kGeneratorKey) {
            if (!it.value().is_string()) ctx.fail(pointer, "the path of the script that wrote the file, a string", it.value());
        } else if (it.key() != key) {
            ctx.fail(pointer, std::string("only the key \"") + key + "\" (and \"" + kGeneratorKey + "\")", it.value());
        }
    }
}

bool jsonIsNull(const Json& j) { return j.is_null(); }

size_t jsonArraySize(const Json& j, const LoadContext& ctx, const std::string& pointer, const std::string& expected) {
    if (!j.is_array()) ctx.fail(pointer, expected, j);
    return j.size();
}

// No bounds check: i must be below the size jsonArraySize returned.
const Json& jsonArrayAt(const Json& j, size_t i) { return j[i]; }

void jsonForEachMember(const Json& j, const LoadContext& ctx, const std::string& pointer,
                       const std::function<void(const std::string&, const Json&)>& visit) {
    if (!j.is_object()) ctx.fail(pointer, "an object", j);
    // Members come in key order, not file order, since nlohmann's default object is a sorted map.
    for (auto it = j.begin(); it != j.end(); ++it) visit(it.key(), it.value());
}

std::string jsonPointerAppend(const std::string& pointer, const std::string& token) {
    std::string escaped;
    for (char c : token) {
        // The tilde is escaped too, or a key holding "~1" would read back as a slash: "a/b"
        // becomes "a~1b" and "~1" becomes "~01".
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return pointer + "/" + escaped;
}

}  // namespace cc
