/*
 * Settles on one font path by trying the sources in turn and returning the first that is a regular
 * file. A bad request throws, while a failing later source just gives way to the next.
 */
#include "engine/render/sdl/FontLocator.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace cc {

namespace {

constexpr const char* kDebianFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

bool isFile(const std::string& p) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

/// The first font fontconfig lists as covering simplified Chinese, preferring Micro Hei.
std::string fontconfigChoice() {
    FILE* pipe = popen("fc-list ':lang=zh-cn' file 2>/dev/null", "r");
    if (!pipe) return "";
    std::string first, preferred;
    std::array<char, 1024> line{};
    while (fgets(line.data(), int(line.size()), pipe)) {
        // fc-list ends each path with a colon, so "/a/b.ttc: " is trimmed to "/a/b.ttc" before it
        // can pass isFile.
        std::string s(line.data());
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == ':')) s.pop_back();
        if (!isFile(s)) continue;
        if (first.empty()) first = s;
        if (preferred.empty() && s.find("microhei") != std::string::npos) preferred = s;
    }
    pclose(pipe);
    return preferred.empty() ? first : preferred;
}

}  // namespace

std::string locateCjkFont(const std::string& requested) {
    if (!requested.empty()) {
        if (!isFile(requested)) throw std::runtime_error("font file " + requested + " does not exist");
        return requested;
    }
    if (const char* env = std::getenv("CRASHCOURSE_FONT"); env && isFile(env)) return env;
    if (isFile(kDebianFont)) return kDebianFont;
    return fontconfigChoice();
}

}  // namespace cc
