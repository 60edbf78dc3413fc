#pragma once
// A host app behind the bridge: the desktop stand-in, the scripted host of the tests, and the
// Android app's Java side reached through JNI (jni/JniHost.h). The bridge owns its backend and
// forwards the frame to it.
#include <string>
#include <string_view>

#include "engine/services/host/AdAnswers.h"
#include "engine/services/host/HostCall.h"

namespace cc {

class Engine;
class HostBridge;

class HostBackend {
public:
    HostBackend() { callbackJson_.reserve(128); }
    virtual ~HostBackend() = default;

    /// Called once, when the bridge that owns this backend is installed. Messages for the game go
    /// to bridge.receive(), from any thread.
    virtual void connect(HostBridge& bridge) { bridge_ = &bridge; }

    /// An outbound call. Returns the method's text result ("" for methods without one). Throws
    /// HostCallError for a method this host does not have.
    virtual std::string call(const HostCall& call) = 0;

    /// After input is read and before the game sees it: a host showing something modal takes the
    /// pointer and keys for itself.
    virtual void frameBegin(Engine& engine) {}
    /// After every behaviour's late update: timers of the host run here (on real time).
    virtual void lateFrame(Engine& engine) {}
    /// Draws whatever the host shows over the game.
    virtual void render(Engine& engine) {}

protected:
    HostBridge* bridge() const { return bridge_; }
    /// Sends a message to the game's host object (the usual address of every host message).
    void sendToGame(std::string_view operation, std::string_view json);
    /// Sends one ad callback about the placement `param` of an ad of that kind.
    void sendAdCallback(const char* operation, AdKind kind, std::string_view param,
                        std::string_view msg = kStandInMessage);
    /// Sends every callback of an answer, in order.
    void sendAdAnswer(const AdAnswer& answer);

private:
    HostBridge* bridge_ = nullptr;
    std::string callbackJson_;  // the payload being sent, its memory kept from one callback to the next
};

}  // namespace cc
