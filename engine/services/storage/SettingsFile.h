#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cc {

using SettingsValue = std::variant<int, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// The on-disk form of the settings store, a JSON object:
//
//   { "version": 1,
//     "values": { "COIN": 2000, "curDayKey": "2024/5/1" },
//     "checksum": "<16 lowercase hex digits>" }
//
// The checksum is FNV-1a 64 of the compact JSON text of "values" (keys in byte order, texts as UTF-8).
// Keys and texts are UTF-8; an invalid sequence is written as U+FFFD.
inline constexpr int settingsFormatVersion = 1;

// The checksum field for a compact "values" text.
std::string settingsChecksumOf(std::string_view valuesJson);

std::string encodeSettingsFile(const SettingsValues& values);
// The same into `out`, replacing what it held. When every key and text is printable ASCII without
// quotes or backslashes (what the game stores), the file is written straight into `out`, so a
// text kept from one save to the next costs no allocation.
void encodeSettingsFile(const SettingsValues& values, std::string& out);

struct DecodedSettings {
    std::optional<SettingsValues> values;  // empty when the text is not a valid settings file
    std::string problem;                   // what is wrong with it, for the log
    // Keys of a sound file left out of `values` because they hold neither an integer nor a text,
    // each with what it holds ("\"COIN\" is a boolean").
    std::vector<std::string> droppedKeys;
};

DecodedSettings decodeSettingsFile(std::string_view text);

} // namespace cc
