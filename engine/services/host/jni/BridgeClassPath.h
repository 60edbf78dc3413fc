#pragma once
// Where the Java bridge classes of this binary are: the jar the build writes beside it, or the one
// an install puts under its share folder.
#include <filesystem>

namespace cc {

/// The jar's file name, in both places.
inline constexpr const char* kBridgeJarName = "crashcourse-host.jar";

/// BIN/java/crashcourse-host.jar (a build tree) or BIN/../share/crashcourse/java/crashcourse-host.jar
/// (an install), BIN being the folder of the running binary. Throws std::runtime_error naming both
/// places when neither holds the jar.
std::filesystem::path findBridgeClassPath();

}  // namespace cc
