/*
 * Locates the bridge jar relative to the running executable rather than the working directory,
 * trying the build tree before the install layout.
 */
#include "engine/services/host/jni/BridgeClassPath.h"

#include <stdexcept>

namespace cc {

std::filesystem::path findBridgeClassPath() {
    // Passing an error_code keeps a failed lookup from throwing filesystem_error, so a missing
    // first place just leads to the second.
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path bin = binary.parent_path();
    const std::filesystem::path places[] = {bin / "java" / kBridgeJarName,
                                            bin / ".." / "share" / "crashcourse" / "java" / kBridgeJarName};
    for (const auto& p : places)
        if (std::filesystem::is_regular_file(p, error)) return p.lexically_normal();
    throw std::runtime_error("--host jni: the Java bridge classes are in neither " + places[0].string() + " nor " +
                             places[1].lexically_normal().string());
}

}  // namespace cc
