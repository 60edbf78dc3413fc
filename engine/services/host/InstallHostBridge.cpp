/*
 * Builds the backend the options choose and hands its ownership to a new bridge system in the
 * engine.
 */
#include "engine/services/host/InstallHostBridge.h"

#include <stdexcept>

#include "engine/scene/Engine.h"
#include "engine/services/host/MakeJniHost.h"
#include "engine/services/host/ScriptedHost.h"
#include "engine/services/host/desktop/DesktopHost.h"

namespace cc {

HostBridge& installHostBridge(Engine& engine, const HostOptions& options) {
    // Tested before a backend is made, so a refused second call does not start one, with its Java
    // VM in the JNI case.
    if (HostBridge::of(engine)) throw std::logic_error("the host bridge is installed already");
    std::unique_ptr<HostBackend> backend;
    if (options.host == HostKind::Scripted)
        backend = std::make_unique<ScriptedHost>(options);
    else if (options.host == HostKind::Jni)
        backend = makeJniHost(options);
    else
        backend = std::make_unique<DesktopHost>(options);
    return engine.addSystem<HostBridge>(engine, std::move(backend), options);
}

}  // namespace cc
