/*
 * Reads up to four wanted text members out of one JSON object. A quick reader handles flat objects
 * of plain texts; when it gives up, its marks are cleared and an event-driven JSON reader starts
 * again from the beginning. Both find their targets through PayloadFields, which alone reaches
 * into the payload's private fields. An empty error string is what marks success, so each failure
 * path has to leave a message there. A separate decimal reader turns such texts into integers.
 */
#include "engine/services/host/HostPayload.h"

#include <charconv>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "engine/services/host/HostProtocol.h"

namespace cc {

// The payload's wanted members, for the readers below.
class PayloadFields {
public:
    static void start(HostPayload& p, std::span<const std::string_view> names) {
        // Checked before the loop because fields_ is a fixed array. Too many names is a mistake in
        // the calling code, so it throws instead of becoming a payload error.
        if (names.size() > HostPayload::kMaxFields)
            throw std::invalid_argument("a host payload is read for at most " +
                                        std::to_string(HostPayload::kMaxFields) + " members");
        p.fieldCount_ = names.size();
        for (size_t i = 0; i < names.size(); ++i) p.fields_[i].name = names[i];
    }
    /// The member named `key` if it is wanted, else nullptr.
    static HostPayload::Field* wanted(HostPayload& p, std::string_view key) {
        for (size_t i = 0; i < p.fieldCount_; ++i)
            if (p.fields_[i].name == key) return &p.fields_[i];
        return nullptr;
    }
    // The old values may stay, since text() looks at present before it returns one.
    static void clear(HostPayload& p) {
        for (auto& f : p.fields_) f.present = f.plain = false;
    }
    static void markPlainlyWritten(HostPayload& p, std::string_view text);
    static std::string& error(HostPayload& p) { return p.error_; }
};

namespace {

using Json = nlohmann::json;

// Walks the text event by event without building a tree, so deep nesting costs nothing before it
// is refused, and keeps only the wanted text members of the top-level object.
class PayloadReader {
public:
    // error_ refers to the payload's own string, so a message set while parsing needs no copying
    // back.
    explicit PayloadReader(HostPayload& payload) : payload_(payload), error_(PayloadFields::error(payload)) {}

    bool null() { return scalar("null", nullptr); }
    bool boolean(bool) { return scalar("a boolean", nullptr); }
    bool number_integer(Json::number_integer_t) { return scalar("a number", nullptr); }
    bool number_unsigned(Json::number_unsigned_t) { return scalar("a number", nullptr); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return scalar("a number", nullptr); }
    bool string(Json::string_t& s) { return scalar("a text", &s); }
    bool binary(Json::binary_t&) { return scalar("binary data", nullptr); }

    bool start_object(std::size_t) { return open("an object"); }
    bool start_array(std::size_t) { return open("an array"); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& k) {
        // Keys of nested objects are ignored, so key_ names the top-level member whose value comes
        // next.
        if (depth_ == 1) key_ = k;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = std::string("not valid JSON: ") + e.what();
        // Returning false from a handler makes the parser stop; the handlers below use the same
        // signal.
        return false;
    }

private:
    bool scalar(const char* kind, const std::string* text) {
        if (depth_ == 0) return fail(std::string("expected a JSON object, got ") + kind);
        // Depth 1 is the inside of the top-level object. In {"a":{"param":"x"}} the inner param
        // arrives at depth 2, gets no field and is skipped.
        auto* field = depth_ == 1 ? PayloadFields::wanted(payload_, key_) : nullptr;
        if (!field) return true;
        if (text) {
            field->value = *text;
            field->present = true;
        } else if (std::string_view(kind) == "null") {
            // A later duplicate wins, so {"param":"1","param":null} reads as absent.
            field->present = false;
        } else {
            return fail("member \"" + key_ + "\" is " + kind + ", expected a text");
        }
        return true;
    }

    bool open(const char* kind) {
        if (depth_ == 0 && std::string_view(kind) != "an object")
            return fail(std::string("expected a JSON object, got ") + kind);
        // A wanted member must be a text, so a container is refused as it opens, before its
        // contents are read.
        if (depth_ == 1 && PayloadFields::wanted(payload_, key_))
            return fail("member \"" + key_ + "\" is " + kind + ", expected a text");
        // The top-level object counts as level 1: sixteen open containers pass and the seventeenth
        // is refused.
        if (++depth_ > kHostPayloadMaxDepth)
            return fail("nested deeper than " + std::to_string(kHostPayloadMaxDepth) + " levels");
        return true;
    }

    bool close() {
        --depth_;
        return true;
    }

    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    HostPayload& payload_;
    std::string& error_;
    int depth_ = 0;
    std::string key_;
};

// The usual payload, one flat object whose members are all texts of printable ASCII without
// escapes, read directly. Anything else (another value, an escape, a byte outside that range,
// nesting) makes it give up, and the full reader above reads the text instead; on what this one
// accepts the two agree.
class PlainObjectReader {
public:
    PlainObjectReader(std::string_view text, HostPayload& payload) : text_(text), payload_(payload) {}

    // May have stored some members by the time it returns false, so the caller has to clear them
    // before trying the other reader.
    bool read() {
        space();
        if (!take('{')) return false;
        space();
        if (!take('}')) {
            do {
                // Both are views into the payload text; a value is copied only when its member is
                // wanted.
                std::string_view key, value;
                space();
                if (!plainText(key)) return false;
                space();
                if (!take(':')) return false;
                space();
                if (!plainText(value)) return false;
                if (auto* field = PayloadFields::wanted(payload_, key)) {
                    field->value.assign(value);
                    field->present = true;
                    // Nothing accepted here contains an escape, so the written form and the text
                    // are the same and no later search is needed.
                    field->plain = true;
                }
                space();
            } while (take(','));
            if (!take('}')) return false;
        }
        space();
        // Anything but blanks after the closing brace makes this reader give up, which leaves the
        // verdict to the full one.
        return at_ == text_.size();
    }

private:
    void space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool plainText(std::string_view& out) {
        if (!take('"')) return false;
        size_t begin = at_;
        for (; at_ < text_.size() && text_[at_] != '"'; ++at_) {
            char c = text_[at_];
            // Where char is signed, bytes from 0x80 up are negative and fail the first test; where
            // it is unsigned, they fail the second.
            if (c < 0x20 || c > 0x7e || c == '\\') return false;
        }
        // The text ended before a closing quote.
        if (at_ >= text_.size()) return false;
        out = text_.substr(begin, at_ - begin);
        ++at_;
        return true;
    }

    std::string_view text_;
    HostPayload& payload_;
    size_t at_ = 0;
};

// text() returns a reference, so its empty answer must be an object that outlives the call.
const std::string kNoText;

// Whether `"name"`, a colon and `"value"` stand in the text character for character.
bool standsPlainly(std::string_view text, std::string_view name, std::string_view value) {
    // The quotes are part of what is searched for, so the name a does not match the end of "ba"
    // and the value 10 does not match "101".
    const std::string key = "\"" + std::string(name) + "\"";
    const std::string quoted = "\"" + std::string(value) + "\"";
    auto blank = [&](size_t i) {
        return i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r');
    };
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        size_t i = at + key.size();
        while (blank(i)) ++i;
        // Without a colon after it, the match is not a member name, and the search resumes one
        // character further on.
        if (i >= text.size() || text[i] != ':') continue;
        for (++i; blank(i);) ++i;
        // substr accepts i equal to the text's size and returns an empty view, so a text that ends
        // after the colon simply fails to match.
        if (text.substr(i, quoted.size()) == quoted) return true;
    }
    return false;
}

}  // namespace

void PayloadFields::markPlainlyWritten(HostPayload& p, std::string_view text) {
    for (size_t i = 0; i < p.fieldCount_; ++i) {
        HostPayload::Field& f = p.fields_[i];
        f.plain = f.present && standsPlainly(text, f.name, f.value);
    }
}

HostPayload HostPayload::parse(std::string_view text, std::span<const std::string_view> textFields) {
    HostPayload p;
    PayloadFields::start(p, textFields);
    // Tested before either reader touches the text; a payload of exactly 65536 bytes still passes.
    if (text.size() > kHostMessageMaxBytes) {
        p.error_ = "payload of " + std::to_string(text.size()) + " bytes is over the limit of " +
                   std::to_string(kHostMessageMaxBytes);
        return p;
    }
    if (PlainObjectReader(text, p).read()) return p;
    // In {"param":"1","n":2} the quick reader has stored param before it meets the number, so that
    // mark must go before the second reading.
    PayloadFields::clear(p);
    PayloadReader reader(p);
    try {
        bool ok = Json::sax_parse(text.data(), text.data() + text.size(), &reader);
        // The reader's own message is more precise and is kept; this one only fills in when none
        // was set.
        if (!ok && p.error_.empty()) p.error_ = "not valid JSON";
    } catch (const std::exception& e) {
        // Turns an exception out of the parser into an error text, so bad input does not unwind
        // into the caller.
        p.error_ = std::string("not valid JSON: ") + e.what();
    } catch (...) {
        p.error_ = "not valid JSON";
    }
    // Success records which texts stand unescaped. Failure drops the members read before the
    // error, so text() and has() show nothing of a half-read payload.
    if (p.ok())
        PayloadFields::markPlainlyWritten(p, text);
    else
        PayloadFields::clear(p);
    return p;
}

const std::string& HostPayload::text(std::string_view field) const {
    for (size_t i = 0; i < fieldCount_; ++i)
        if (fields_[i].name == field) return fields_[i].present ? fields_[i].value : kNoText;
    return kNoText;
}

bool HostPayload::has(std::string_view field) const {
    for (size_t i = 0; i < fieldCount_; ++i)
        if (fields_[i].name == field) return fields_[i].present;
    return false;
}

bool HostPayload::writtenPlainly(std::string_view field) const {
    for (size_t i = 0; i < fieldCount_; ++i)
        if (fields_[i].name == field) return fields_[i].present && fields_[i].plain;
    return false;
}

bool parseDecimalInt32(std::string_view text, int32_t& out) {
    // from_chars takes a leading '-' but not a '+', so the plus is removed by hand. The second
    // test is needed because "+-5" would otherwise be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty() || (text.front() == '-' && text.size() == 1)) return false;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops at the first non-digit, so "101abc" parses 101 with end short of the text;
    // 2147483648 sets ec instead. Either way out keeps its former value.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace cc
