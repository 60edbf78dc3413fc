// Where the game keeps its files when no --data-dir is given.

#include "engine/services/datadir/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace cc {
namespace {

// Checks the folder worked out from two given values, then the one read from the process
// environment. The second test changes that environment, which the whole process shares, so it
// keeps the old value and puts it back.
TEST(DataDir, FollowsXdgDataHomeWhenAbsoluteElseTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/crashcourse"},
        {nullptr, "/home/player", "/home/player/.local/share/crashcourse"},
        {"", "/home/player", "/home/player/.local/share/crashcourse"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/crashcourse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
        EXPECT_EQ(dataDirFor(c.xdgDataHome, c.home), c.expected);
    }
}

TEST(DataDir, DefaultReadsTheEnvironment) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // The text is copied, since the pointer from getenv may no longer hold the old value once
    // setenv has run.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/data/from-env", 1);
    const auto dir = defaultDataDir();
    // Put back before the expectation; a variable that was unset is removed, not left empty.
    if (saved) ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(dir, "/data/from-env/crashcourse");
}

} // namespace
} // namespace cc
