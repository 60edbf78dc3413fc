#pragma once
// Reading the one JSON text a host message carries. The text is outside input: it is parsed with
// a depth limit, every kind of JSON failure (syntax, bad UTF-8, a number too large for a double)
// becomes an error text, and nothing here throws.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace cc {

class HostPayload {
public:
    /// The most members a payload is read for.
    static constexpr size_t kMaxFields = 4;

    /// Parses `text`, which must be one JSON object. The members named in `textFields` (at most
    /// kMaxFields; the names must outlive the payload) must be texts or null when present (null
    /// reads as absent); other members may be anything and are skipped. On failure ok() is false
    /// and error() says what was wrong. The usual payload, a flat object of short plain texts, is
    /// read without allocating.
    static HostPayload parse(std::string_view text, std::span<const std::string_view> textFields);
    static HostPayload parse(std::string_view text, std::initializer_list<std::string_view> textFields) {
        return parse(text, std::span(textFields.begin(), textFields.size()));
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    /// The text of a member named in textFields; "" when it was absent or null.
    const std::string& text(std::string_view field) const;
    bool has(std::string_view field) const;
    /// Whether the member's text stands in the payload exactly as it reads, with no escape in its
    /// name or its value ("101", never "\u0031\u0030\u0031"): what identifies something, such
    /// as a placement, is matched only as written.
    bool writtenPlainly(std::string_view field) const;

private:
    struct Field {
        std::string_view name;
        bool present = false;
        bool plain = false;  // written without escapes
        std::string value;
    };
    friend class PayloadFields;

    std::array<Field, kMaxFields> fields_;
    size_t fieldCount_ = 0;
    std::string error_;
};

/// Reads `text` as a whole decimal 32-bit integer: an optional '-' or '+', then one or more
/// digits, nothing else ("101abc", "", " 7" and "0x10" are not). False when it is not one or does
/// not fit.
bool parseDecimalInt32(std::string_view text, int32_t& out);

}  // namespace cc
