#pragma once
// The host-bridge transport, the engine's one door to the host app (ads, toasts, the privacy and
// quit dialogs, analytics, payment).
//
// Outbound: call(method, args...) runs a named host method with text and 32-bit integer arguments
// and returns its text result. Inbound: the host's backend hands messages to receive(); they are
// checked (size, address, operation) and queued for the next frame's message step, where the
// engine delivers them by object name and operation to the handlers of that object.
//
// Game code finds the bridge with HostBridge::of(engine) and never learns which backend is behind.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/EngineSystem.h"
#include "engine/services/host/HostBackend.h"
#include "engine/services/host/HostCall.h"
#include "engine/services/host/HostOptions.h"

namespace cc {

class Engine;

class HostBridge : public EngineSystem {
public:
    HostBridge(Engine& engine, std::unique_ptr<HostBackend> backend, HostOptions options);
    ~HostBridge() override;

    /// The bridge installed in `engine`, or nullptr when the run has none.
    static HostBridge* of(Engine& engine);

    /// Calls a host method. Arguments are texts (std::string, const char*) or integers.
    /// Throws HostCallError when the host has no such method.
    template <class... A>
    std::string call(const std::string& method, A&&... args) {
        return call(HostCall{method, {toArg(std::forward<A>(args))...}});
    }
    std::string call(const HostCall& call);

    /// A message from the host. Safe from any thread. Dropped, with a warning in the log at the next
    /// frame, when the text is over kHostMessageMaxBytes or the object and operation are not one of
    /// the host's messages. Returns whether it was queued.
    bool receive(std::string_view object, std::string_view operation, std::string_view text);

    const HostOptions& options() const { return options_; }
    HostBackend& backend() { return *backend_; }
    /// The backend as its concrete type, or nullptr when it is another one.
    template <class B>
    B* backendAs() {
        return dynamic_cast<B*>(backend_.get());
    }

    void frameBegin() override;
    void lateFrame() override;
    void render() override;

private:
    static HostArg toArg(const std::string& s) { return s; }
    static HostArg toArg(const char* s) { return std::string(s); }
    static HostArg toArg(int32_t n) { return n; }
    void flushWarnings();

    Engine& engine_;
    std::unique_ptr<HostBackend> backend_;
    HostOptions options_;
    std::mutex warningsMutex_;
    std::vector<std::string> warnings_;  // written by receive() on any thread, logged on the main one
};

}  // namespace cc
