#pragma once
// One outbound call to the host app: a method name and its arguments, each a text or a 32-bit
// integer, in the order the host method takes them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace cc {

using HostArg = std::variant<std::string, int32_t>;

struct HostCall {
    std::string method;
    std::vector<HostArg> args;

    bool operator==(const HostCall&) const = default;
    /// "method(\"text\", 12)" — for logs and test failure messages.
    std::string toString() const;
};

/// The host has no such method, or the method failed. The calling operation fails with it; the
/// bridge itself does not catch it.
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text argument at `index`, or "" when there is none or it is a number.
std::string hostArgText(const HostCall& call, size_t index);
/// The integer argument at `index`, or `fallback` when there is none or it is a text.
int32_t hostArgInt(const HostCall& call, size_t index, int32_t fallback = 0);

}  // namespace cc
