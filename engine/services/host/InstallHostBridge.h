#pragma once
// Setting up the host bridge of a run, in one call, from the run's host options.
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostOptions.h"

namespace cc {

class Engine;

/// Adds the host bridge system to `engine` with the backend the options name (the desktop
/// stand-in, the scripted host or the JNI host, MakeJniHost.h) and returns it. Install it before
/// the UI system, so that a host dialog takes the pointer before any game button sees it; the host
/// draws through the renderer's overlay layer whatever the order. Installing twice is a logic error.
HostBridge& installHostBridge(Engine& engine, const HostOptions& options);

}  // namespace cc
