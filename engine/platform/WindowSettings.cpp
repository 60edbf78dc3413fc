/*
 * Keeps the window's placement between runs as a line of JSON. Loading reads the text through the
 * FileOps and hands it to parse, which accepts a placement whole or not at all; saving goes the
 * other way through format and an atomic write. A file problem reaches the caller as an empty
 * optional or a message, so the game can still open its window.
 */
#include "engine/platform/WindowSettings.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"
#include "engine/services/storage/AtomicWrite.h"

namespace cc {

namespace {

constexpr int kMaxSide = 16384;     // no screen is larger
constexpr int kMaxOffset = 65536;   // positions on any arrangement of screens

/// The whole number under `key`, within [lo, hi]; else nothing and `problem` says why.
std::optional<int> wholeField(const nlohmann::json& j, const char* key, int lo, int hi, std::string& problem) {
    auto it = j.find(key);
    if (it == j.end()) {
        problem = std::string("\"") + key + "\" is missing";
        return std::nullopt;
    }
    // The type is tested first, so 160.5 or a quoted "160" is refused before the range matters.
    if (!it->is_number_integer() || *it < lo || *it > hi) {
        problem = std::string("\"") + key + "\" needs a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi) + ", has " + it->dump();
        return std::nullopt;
    }
    // The range check has already refused a number too large for an int.
    return it->get<int>();
}

}  // namespace

WindowSettings::WindowSettings(std::filesystem::path dataDir, FileOps& files)
    : file_(std::move(dataDir) / kFileName), files_(&files) {}

std::optional<WindowPlacement> WindowSettings::parse(const std::string& text, std::string& problem) {
    // The last argument turns parse exceptions off: bad text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    // A version of 2 passes this range and gets the message below; a missing one leaves the
    // optional empty and is refused at the end.
    auto version = wholeField(j, "version", 0, kMaxOffset, problem);
    if (version && *version != kVersion) {
        problem = "version " + std::to_string(*version) + ", and this game reads version " + std::to_string(kVersion);
        return std::nullopt;
    }
    // Each failing field overwrites the problem, so the last one found is reported. Offsets may be
    // negative, as on a display left of the primary.
    auto x = wholeField(j, "x", -kMaxOffset, kMaxOffset, problem);
    auto y = wholeField(j, "y", -kMaxOffset, kMaxOffset, problem);
    auto w = wholeField(j, "width", kMinWindowWidth, kMaxSide, problem);
    auto h = wholeField(j, "height", kMinWindowHeight, kMaxSide, problem);
    auto fullscreen = j.find("fullscreen");
    if (fullscreen == j.end() || !fullscreen->is_boolean()) problem = "\"fullscreen\" needs true or false";
    // The problem must come in empty, since any text in it refuses the placement. Past this test,
    // the fullscreen iterator is known to point at a boolean.
    if (!problem.empty() || !version || !x || !y || !w || !h) return std::nullopt;
    return WindowPlacement{{*x, *y, *w, *h}, fullscreen->get<bool>()};
}

std::string WindowSettings::format(const WindowPlacement& p) {
    nlohmann::ordered_json j = {{"version", kVersion}, {"x", p.rect.x},           {"y", p.rect.y},
                                {"width", p.rect.w},   {"height", p.rect.h},      {"fullscreen", p.fullscreen}};
    return j.dump() + "\n";
}

std::optional<WindowPlacement> WindowSettings::load() {
    std::string text;
    std::error_code ec = files_->readFile(file_, text);
    // No file yet is the normal first run, so nothing is logged.
    if (ec == std::errc::no_such_file_or_directory) return std::nullopt;
    std::string problem;
    std::optional<WindowPlacement> placement;
    if (ec) problem = "cannot be read (" + ec.message() + ")";
    else placement = parse(text, problem);
    if (placement) return placement;
    auto kept = file_;
    kept += ".damaged";
    // A file that could not be read is not renamed: the read error takes the place of the rename's
    // result, and the log says it was left in place.
    std::error_code moved = ec ? ec : files_->rename(file_, kept);
    logWarning("window settings '" + file_.string() + "': " + problem + "; " +
               (moved ? "left in place" : "kept as '" + kept.string() + "'") + "; the window opens at its default place");
    return std::nullopt;
}

std::string WindowSettings::save(const WindowPlacement& placement) {
    if (std::error_code ec = files_->makeDirs(file_.parent_path()))
        return "window settings '" + file_.string() + "' not saved: the folder cannot be made (" + ec.message() + ")";
    AtomicWriteResult r = writeFileAtomically(*files_, file_, format(placement));
    if (r) return "";
    return "window settings '" + file_.string() + "' not saved: failed to " + r.step + " (" + r.error.message() + ")";
}

}  // namespace cc
