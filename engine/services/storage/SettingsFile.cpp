/*
 * Turns settings into JSON text and back, guarded by a format version and a checksum over the
 * compact form of "values". Plain texts are written by hand into the caller's buffer; anything
 * that needs escaping goes through the JSON library. The handwritten compact form must equal the
 * library's byte for byte, key order included, because decoding recomputes the checksum with the
 * library whichever way the file was written. Decoding checks the JSON, version, values and
 * checksum in turn, and only then drops single unusable values.
 */
#include "engine/services/storage/SettingsFile.h"

#include "engine/scene/Hash.h"
#include "engine/scene/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <limits>

namespace cc {

namespace {

using nlohmann::json;

// Indent -1 leaves out all white space, and the replace handler substitutes invalid UTF-8, where
// dump would otherwise throw.
std::string compactText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json toJson(const SettingsValues& values) {
    json object = json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    }
    return object;
}

bool fitsInInt(const json& number) {
    // An unsigned number may be too large for int64, so it is compared as unsigned: 2147483647
    // fits, 2147483648 does not.
    if (number.is_number_unsigned()) {
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    const auto wide = number.get<std::int64_t>();
    return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}

const char* kindOf(const json& value) {
    switch (value.type()) {
    // type_name calls fractions and integers alike "number", which would not explain why a
    // fraction was refused.
    case json::value_t::number_float: return "a fractional number";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::null: return "null";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return value.type_name();
    }
}

DecodedSettings damaged(std::string problem) { return {std::nullopt, std::move(problem), {}}; }

// A value of neither kind is left out and named; the other keys are kept.
DecodedSettings readValues(const json& object) {
    DecodedSettings decoded;
    // Created up front, so an empty object decodes to no settings rather than to the missing value
    // that means damage.
    decoded.values.emplace();
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            decoded.values->emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && fitsInInt(value)) {
            decoded.values->emplace(key, value.get<int>());
        } else if (value.is_number_integer()) {
            decoded.droppedKeys.push_back("\"" + key + "\" is out of the integer range");
        } else {
            decoded.droppedKeys.push_back("\"" + key + "\" is " + kindOf(value) + ", not an integer or a text");
        }
    }
    return decoded;
}

} // namespace

std::string settingsChecksumOf(std::string_view valuesJson) {
    // Sixteen digits and the terminator. Zero padding keeps the length fixed: a hash of 0x1f
    // becomes "000000000000001f".
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a64(valuesJson)));
    return hex;
}

namespace {

// Keys and texts the JSON writer writes as they are.
bool plainText(std::string_view text) {
    // Quotes, backslashes and control characters need escapes. Bytes from 0x80 on fail as well:
    // they are negative, so below 0x20, where char is signed, and above 0x7e where it is not.
    for (char c : text)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
    return true;
}

bool onlyPlainTexts(const SettingsValues& values) {
    for (const auto& [key, value] : values) {
        if (!plainText(key)) return false;
        if (auto* text = std::get_if<std::string>(&value); text && !plainText(*text)) return false;
    }
    return true;
}

void appendValue(std::string& out, const SettingsValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) {
        out.append(1, '"').append(*text).append(1, '"');
        return;
    }
    // The longest int, "-2147483648", takes 11 characters, so to_chars always has room.
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, std::get<int>(value)).ptr);
}

// The compact "values" text the checksum is taken of.
void appendCompactValues(std::string& out, const SettingsValues& values) {
    out += '{';
    for (const auto& [key, value] : values) {
        // A size over 1 means an entry follows the brace already, which holds only if out was
        // empty on entry. The values a = 1 and b = "x" give {"a":1,"b":"x"}.
        if (out.size() > 1) out += ',';
        out.append(1, '"').append(key).append("\":");
        appendValue(out, value);
    }
    out += '}';
}

// The file as the JSON writer lays it out, indented by two.
void appendFile(std::string& out, const SettingsValues& values, std::string_view checksum) {
    // The JSON library sorts object keys, hence checksum, values, version in this order, as in the
    // other overload's output.
    out.append("{\n  \"checksum\": \"").append(checksum).append("\",\n  \"values\": {");
    bool first = true;
    for (const auto& [key, value] : values) {
        out.append(first ? "\n    \"" : ",\n    \"").append(key).append("\": ");
        appendValue(out, value);
        first = false;
    }
    // With no entries the braces close at once as {}, as the library writes an empty object.
    out.append(first ? "}" : "\n  }").append(",\n  \"version\": ");
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, settingsFormatVersion).ptr);
    out.append("\n}\n");
}

}  // namespace

void encodeSettingsFile(const SettingsValues& values, std::string& out) {
    if (!onlyPlainTexts(values)) {
        out = encodeSettingsFile(values);
        return;
    }
    // out first serves as scratch space for the text to hash and is then refilled with the file,
    // so a buffer used again can keep its memory.
    out.clear();
    appendCompactValues(out, values);
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(fnv1a64(out)));
    out.clear();
    appendFile(out, values, checksum);
}

std::string encodeSettingsFile(const SettingsValues& values) {
    const json valuesJson = toJson(values);
    // Each element is a pair that starts with a string, so the library builds an object here, not
    // an array.
    const json file = {
        {"version", settingsFormatVersion},
        {"values", valuesJson},
        {"checksum", settingsChecksumOf(compactText(valuesJson))},
    };
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

DecodedSettings decodeSettingsFile(std::string_view text) {
    if (text.empty()) return damaged("the file is empty");
    // A settings file holds one object of plain values: a value nested deeper than an object inside
    // "values" is damage whatever it holds, and is not walked any further.
    JsonDocument read = readJsonDocument(text, 3);
    if (!read.value) {
        return damaged("it is not valid JSON: at " + (read.pointer.empty() ? "/" : read.pointer) + " " + read.problem);
    }
    const json& file = *read.value;
    if (!file.is_object()) return damaged("it is not a JSON object");

    const auto version = file.find("version");
    if (version == file.end() || !version->is_number_integer()) return damaged("it has no format version");
    // Tested before values and checksum, so a file in another format is reported as that and not
    // as a bad checksum.
    if (*version != settingsFormatVersion) {
        return damaged("its format version " + version->dump() + " is unknown");
    }

    const auto values = file.find("values");
    if (values == file.end() || !values->is_object()) return damaged("it has no \"values\" object");

    const auto checksum = file.find("checksum");
    if (checksum == file.end() || !checksum->is_string()) return damaged("it has no checksum");
    // The parsed values are written out again for this, so different indentation or key order in
    // the file does no harm, while a changed value shows up as a mismatch.
    if (checksum->get<std::string>() != settingsChecksumOf(compactText(*values))) {
        return damaged("its checksum does not match its values");
    }
    return readValues(*values);
}

} // namespace cc
