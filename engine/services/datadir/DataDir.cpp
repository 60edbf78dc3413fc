#include "engine/services/datadir/DataDir.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace cc {

namespace {

bool isAbsolutePath(const char* path) {
    return path != nullptr && path[0] == '/';
}

// HOME, or the home folder of the user's account entry when HOME is not set.
const char* homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    const passwd* account = ::getpwuid(::getuid());
    return account != nullptr ? account->pw_dir : nullptr;
}

} // namespace

std::filesystem::path dataDirFor(const char* xdgDataHome, const char* home) {
    if (isAbsolutePath(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "crashcourse";
    const std::filesystem::path homePath = home != nullptr ? home : "";
    return homePath / ".local" / "share" / "crashcourse";
}

std::filesystem::path defaultDataDir() {
    return dataDirFor(std::getenv("XDG_DATA_HOME"), homeFolder());
}

} // namespace cc
