#pragma once
// State of one strict load of a scene or template file: where we are (file, JSON pointer) and the
// references that can only be resolved once every object of the file exists.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace cc {

using Json = nlohmann::json;
class GameObject;

/// A content file that cannot be loaded. The message names the file, the JSON pointer and what
/// was expected there.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    /// Throws LoadError "file: pointer: expected <expected>, got <what j is>".
    [[noreturn]] void fail(const std::string& pointer, const std::string& expected, const Json& got) const;
    /// The same, followed by "; <hint>" (what would be accepted, where to look).
    [[noreturn]] void fail(const std::string& pointer, const std::string& expected, const Json& got,
                           const std::string& hint) const;
    [[noreturn]] void fail(const std::string& pointer, const std::string& message) const;

    void defer(std::function<void()> resolve) { deferred_.push_back(std::move(resolve)); }
    void runDeferred();

    /// Set by the loader: finds an object of this file by its path from the file's root.
    std::function<GameObject*(const std::string&)> findByPath;
    /// Set by the loader: whether a template of that resource name exists.
    std::function<bool(const std::string&)> templateExists;

private:
    std::string file_;
    std::vector<std::function<void()>> deferred_;
};

/// The one key a content file may carry at its top level beside its content: the path of the script
/// that wrote it, {"generator": "tools/content/courses.py", ...}. Loaders skip it.
inline constexpr const char* kGeneratorKey = "generator";
/// Fails on any top-level member of the content file `doc` (an object) but `key` and the generator's
/// mark, whose value must be a string.
void onlyTopLevelKey(const Json& doc, const LoadContext& ctx, const char* key);

/// A short description of a JSON value for error messages ("string \"abc\"", "number 3").
std::string describeJson(const Json& j);

// Access helpers that keep nlohmann's full header out of the behaviour headers.
bool jsonIsNull(const Json& j);
size_t jsonArraySize(const Json& j, const LoadContext& ctx, const std::string& pointer, const std::string& expected);
const Json& jsonArrayAt(const Json& j, size_t i);
/// Calls visit(key, value) for every member of a JSON object; fails when j is not an object.
void jsonForEachMember(const Json& j, const LoadContext& ctx, const std::string& pointer,
                       const std::function<void(const std::string&, const Json&)>& visit);
std::string jsonPointerAppend(const std::string& pointer, const std::string& token);

}  // namespace cc
