#include "engine/services/host/HostPayload.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/services/host/HostProtocol.h"

namespace cc {

namespace {

using Json = nlohmann::json;

// Walks the text event by event without building a tree, so deep nesting costs nothing before it
// is refused, and keeps only the wanted text members of the top-level object.
class PayloadReader {
public:
    PayloadReader(const std::vector<std::string>& wanted, std::map<std::string, std::string>& fields,
                  std::string& error)
        : wanted_(wanted), fields_(fields), error_(error) {}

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
        if (depth_ == 1) key_ = k;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = std::string("not valid JSON: ") + e.what();
        return false;
    }

private:
    bool isWanted() const { return std::find(wanted_.begin(), wanted_.end(), key_) != wanted_.end(); }

    bool scalar(const char* kind, const std::string* text) {
        if (depth_ == 0) return fail(std::string("expected a JSON object, got ") + kind);
        if (depth_ != 1 || !isWanted()) return true;
        if (text) {
            fields_[key_] = *text;
        } else if (std::string_view(kind) == "null") {
            fields_.erase(key_);
        } else {
            return fail("member \"" + key_ + "\" is " + kind + ", expected a text");
        }
        return true;
    }

    bool open(const char* kind) {
        if (depth_ == 0 && std::string_view(kind) != "an object")
            return fail(std::string("expected a JSON object, got ") + kind);
        if (depth_ == 1 && isWanted()) return fail("member \"" + key_ + "\" is " + kind + ", expected a text");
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

    const std::vector<std::string>& wanted_;
    std::map<std::string, std::string>& fields_;
    std::string& error_;
    int depth_ = 0;
    std::string key_;
};

}  // namespace

HostPayload HostPayload::parse(std::string_view text, const std::vector<std::string>& textFields) {
    HostPayload p;
    if (text.size() > kHostMessageMaxBytes) {
        p.error_ = "payload of " + std::to_string(text.size()) + " bytes is over the limit of " +
                   std::to_string(kHostMessageMaxBytes);
        return p;
    }
    PayloadReader reader(textFields, p.fields_, p.error_);
    try {
        bool ok = Json::sax_parse(text.data(), text.data() + text.size(), &reader);
        if (!ok && p.error_.empty()) p.error_ = "not valid JSON";
    } catch (const std::exception& e) {
        p.error_ = std::string("not valid JSON: ") + e.what();
    } catch (...) {
        p.error_ = "not valid JSON";
    }
    if (!p.ok()) p.fields_.clear();
    return p;
}

std::string HostPayload::text(const std::string& field) const {
    auto it = fields_.find(field);
    return it == fields_.end() ? std::string() : it->second;
}

bool parseDecimalInt32(std::string_view text, int32_t& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty() || (text.front() == '-' && text.size() == 1)) return false;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace cc
