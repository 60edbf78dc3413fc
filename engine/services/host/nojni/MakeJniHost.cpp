// A build configured without a JDK has no JNI host.
#include "engine/services/host/MakeJniHost.h"

#include <stdexcept>

namespace cc {

std::unique_ptr<HostBackend> makeJniHost(const HostOptions&) {
    throw std::runtime_error(
        "--host jni: this build has no JNI host (no JDK was found when it was configured; "
        "install openjdk-17-jdk-headless and configure again)");
}

}  // namespace cc
