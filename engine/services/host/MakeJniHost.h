#pragma once
// The JNI host of a desktop run (`--host jni`), for trying the Android path by hand.
#include <memory>

#include "engine/services/host/HostBackend.h"
#include "engine/services/host/HostOptions.h"

namespace cc {

/// Starts this process's Java VM with the bridge classes that were built or installed with the
/// binary, installs the Java stand-in ad network as the app (it reports the options' channel and
/// answers ads as their `ads` says: at once on the game's thread, or, without one, from a worker
/// thread as watched) and connects a JNI host to it. Throws std::runtime_error saying what is
/// missing: a Java VM, the bridge classes, or JNI in this build.
std::unique_ptr<HostBackend> makeJniHost(const HostOptions& options);

}  // namespace cc
