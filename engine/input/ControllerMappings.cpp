/*
 * Splits the text into lines and sorts them into accepted mappings and refusals with a reason.
 * Control runs downwards: read() cuts and trims a line, lineProblem() checks its GUID, name and
 * list of fields, and fieldProblem() checks one field through isTarget() and isSource(). The two
 * problem functions return an empty string for "fine", so the first non-empty answer ends the
 * check and becomes the reason stored for that line.
 */
#include "engine/input/ControllerMappings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

namespace cc {

namespace {

// What a mapping may bind: the controller's buttons and axes, each axis also by its half (+leftx).
constexpr std::array<std::string_view, 27> kTargets = {"a",
                                                       "b",
                                                       "x",
                                                       "y",
                                                       "back",
                                                       "guide",
                                                       "start",
                                                       "leftstick",
                                                       "rightstick",
                                                       "leftshoulder",
                                                       "rightshoulder",
                                                       "dpup",
                                                       "dpdown",
                                                       "dpleft",
                                                       "dpright",
                                                       "leftx",
                                                       "lefty",
                                                       "rightx",
                                                       "righty",
                                                       "lefttrigger",
                                                       "righttrigger",
                                                       "misc1",
                                                       "paddle1",
                                                       "paddle2",
                                                       "paddle3",
                                                       "paddle4",
                                                       "touchpad"};

// Fields that describe the mapping rather than bind anything; their values are free text.
constexpr std::array<std::string_view, 5> kNotes = {"platform", "hint", "crc", "sdk>=", "sdk<="};

// True for an empty string as well, so the caller has to check the length itself. The cast is
// needed because isxdigit is undefined for negative char values.
bool isHex(std::string_view s) {
    return std::ranges::all_of(s, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Refusing an empty string is what makes "b", "a~" and "h0." fail in isSource(), where the number
// is missing.
bool isDigits(std::string_view s) {
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

bool isTarget(std::string_view key) {
    if (!key.empty() && (key[0] == '+' || key[0] == '-')) key.remove_prefix(1);
    return std::ranges::find(kTargets, key) != kTargets.end();
}

// A joystick input: a button "b3", an axis "a2" (a half "+a2", inverted "a2~"), a hat "h0.4".
bool isSource(std::string_view v) {
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
    // One letter and at least one more character must remain after the sign; this also keeps v
    // non-empty for the back() call below.
    if (v.size() < 2) return false;
    const char kind = v[0];
    v.remove_prefix(1);
    if (kind == 'b') return isDigits(v);
    if (kind == 'a') {
        if (v.back() == '~') v.remove_suffix(1);
        return isDigits(v);
    }
    if (kind != 'h') return false;
    // For "h0.4" the parts are "0" and "4". A dot at the very end leaves an empty second part,
    // which isDigits() refuses.
    const size_t dot = v.find('.');
    return dot != std::string_view::npos && isDigits(v.substr(0, dot)) && isDigits(v.substr(dot + 1));
}

std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Why one field ("a:b0") is wrong, or empty when it is fine.
std::string fieldProblem(std::string_view field) {
    // The first colon divides key from value, so the free text of a note may contain further
    // colons.
    const size_t colon = field.find(':');
    if (colon == std::string_view::npos) return join({"field \"", field, "\" has no ':'"});
    const std::string_view key = field.substr(0, colon), value = field.substr(colon + 1);
    // Notes are looked up before targets because their values need not look like a joystick input;
    // they only have to be non-empty.
    if (std::ranges::find(kNotes, key) != kNotes.end())
        return value.empty() ? join({"field \"", key, "\" has no value"}) : "";
    if (!isTarget(key)) return join({"\"", key, "\" is no controller button or axis"});
    if (!isSource(value))
        return join({"\"", value, "\" for ", key, " is no button, axis or hat"});
    return "";
}

// Why a line is not a mapping, or empty when it is one.
std::string lineProblem(std::string_view line) {
    if (line.size() > ControllerMappings::kMaxLineBytes)
        return join({"longer than ", std::to_string(ControllerMappings::kMaxLineBytes), " bytes"});
    // Tabs around the line were trimmed by read(), so this catches those inside it. Without the
    // cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is signed and be
    // refused too.
    if (std::ranges::any_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return "holds a control character";
    // When the first comma is missing, second becomes npos as well, so the single test below
    // covers both cases.
    const size_t first = line.find(','), second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos) return "not GUID,name,bindings";
    const std::string_view guid = line.substr(0, first), name = line.substr(first + 1, second - first - 1);
    // The length test comes with isHex() because neither is enough alone; the word "xinput" is the
    // one GUID accepted in another form.
    if (guid != "xinput" && (guid.size() != 32 || !isHex(guid))) return "the GUID is not 32 hexadecimal digits";
    if (trimmed(name).empty()) return "the controller has no name";
    std::string_view rest = line.substr(second + 1);
    int bindings = 0;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view field = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        // A single trailing comma leaves rest empty and ends the loop before this point. An empty
        // field is seen when two commas meet: "a:b0,," at the end of the line passes, while
        // "a:b0,,b:b1" is refused.
        if (field.empty()) {
            if (rest.empty()) break;  // the usual trailing comma
            return "an empty field";
        }
        if (std::string problem = fieldProblem(field); !problem.empty()) return problem;
        // Adds 1 for a button or axis and 0 for a note, so a line holding nothing but notes is
        // refused after the loop.
        bindings += isTarget(field.substr(0, field.find(':')));
    }
    if (bindings == 0) return "binds no button or axis";
    return "";
}

}  // namespace

ControllerMappings ControllerMappings::read(std::string_view text) {
    ControllerMappings out;
    // Checked before any line is read, so both lists stay empty when fileError is set.
    if (text.size() > kMaxBytes) {
        out.fileError = join({"larger than ", std::to_string(kMaxBytes), " bytes"});
        return out;
    }
    int number = 0;
    while (!text.empty()) {
        // Counted before blank lines and comments are skipped, so the number matches the line in a
        // text editor.
        ++number;
        const size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that remains.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        // The trimmed text is what gets checked and stored, so surrounding blanks don't count
        // towards the line limit. Accepted lines are copied into strings and do not depend on the
        // caller's text.
        if (std::string problem = lineProblem(content); !problem.empty())
            out.refused.push_back({number, problem});
        else
            out.accepted.emplace_back(content);
    }
    return out;
}

}  // namespace cc
