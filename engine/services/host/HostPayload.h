#pragma once
// Reading the one JSON text a host message carries. The text is outside input: it is parsed with
// a depth limit, every kind of JSON failure (syntax, bad UTF-8, a number too large for a double)
// becomes an error text, and nothing here throws.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

class HostPayload {
public:
    /// Parses `text`, which must be one JSON object. The members named in `textFields` must be
    /// texts or null when present (null reads as absent); other members may be anything and are
    /// skipped. On failure ok() is false and error() says what was wrong.
    static HostPayload parse(std::string_view text, const std::vector<std::string>& textFields);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    /// The text of a member named in textFields; "" when it was absent or null.
    std::string text(const std::string& field) const;
    bool has(const std::string& field) const { return fields_.count(field) != 0; }

private:
    std::map<std::string, std::string> fields_;
    std::string error_;
};

/// Reads `text` as a whole decimal 32-bit integer: an optional '-' or '+', then one or more
/// digits, nothing else ("101abc", "", " 7" and "0x10" are not). False when it is not one or does
/// not fit.
bool parseDecimalInt32(std::string_view text, int32_t& out);

}  // namespace cc
