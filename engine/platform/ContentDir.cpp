#include "engine/platform/ContentDir.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace cc {

namespace {

/// The installed content, relative to the folder of the running binary (set by the build from the
/// install folders), or nothing when the binary cannot tell where it is.
std::vector<std::filesystem::path> besideBinary() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return {(binary.parent_path() / CRASHCOURSE_INSTALLED_CONTENT).lexically_normal()};
}

}  // namespace

bool holdsContent(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_regular_file(dir / "scenes" / "Home.json", error);
}

std::filesystem::path firstContentDir(const std::vector<std::filesystem::path>& places) {
    std::string tried;
    for (const std::filesystem::path& place : places) {
        if (holdsContent(place)) return place;
        tried += (tried.empty() ? "" : ", ") + place.string();
    }
    throw std::runtime_error("no folder holds the game's content (scenes/Home.json); tried " +
                             (tried.empty() ? std::string("nothing") : tried) + "; give one with --content-dir DIR");
}

std::filesystem::path findContentDir(const std::filesystem::path& chosen) {
    if (!chosen.empty()) return firstContentDir({chosen});
    std::vector<std::filesystem::path> places = besideBinary();
    places.emplace_back(CRASHCOURSE_CONTENT_DIR);
    return firstContentDir(places);
}

}  // namespace cc
