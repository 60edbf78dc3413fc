/*
 * Carries calls from the game to the host backend and messages from the backend back to the
 * engine. A backend's send helpers end in receive(), which either posts the message to the engine
 * or stores a warning that the frame hooks log later.
 */
#include "engine/services/host/HostBridge.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/host/HostProtocol.h"

namespace cc {

void HostBackend::sendToGame(std::string_view operation, std::string_view json) {
    // Until connect() has set the bridge, messages are dropped silently.
    if (bridge_) bridge_->receive(kHostObjectName, operation, json);
}

void HostBackend::sendAdCallback(const char* operation, AdKind kind, std::string_view param, std::string_view msg) {
    // One buffer is rewritten for every callback, so a backend must not send ad callbacks from two
    // threads at once.
    writeAdCallbackJson(kind, param, msg, callbackJson_);
    sendToGame(operation, callbackJson_);
}

void HostBackend::sendAdAnswer(const AdAnswer& answer) {
    for (const AdReply& r : answer.callbacks) sendAdCallback(r.operation, answer.kind, answer.param, r.msg);
}

HostBridge::HostBridge(Engine& engine, std::unique_ptr<HostBackend> backend, HostOptions options)
    : engine_(engine), backend_(std::move(backend)), options_(std::move(options)) {
    // Runs after every member is built, so the backend may call receive() from within connect().
    backend_->connect(*this);
}

HostBridge::~HostBridge() = default;

HostBridge* HostBridge::of(Engine& engine) { return engine.system<HostBridge>(); }

std::string HostBridge::call(const HostCall& call) { return backend_->call(call); }

bool HostBridge::receive(std::string_view object, std::string_view operation, std::string_view text) {
    std::string refusal;
    // Size is tested first, and a text of exactly the limit passes.
    if (text.size() > kHostMessageMaxBytes)
        refusal = "host message " + printableExcerpt(operation, 40) + " carries " + std::to_string(text.size()) +
                  " bytes, over the limit of " + std::to_string(kHostMessageMaxBytes) + "; dropped";
    else if (!isHostInboundMessage(object, operation))
        refusal = "host message " + printableExcerpt(operation, 40) + " for object " + printableExcerpt(object, 40) +
                  " is not one the host may send; ignored";
    if (!refusal.empty()) {
        std::lock_guard<std::mutex> lock(warningsMutex_);
        warnings_.push_back(std::move(refusal));
        return false;
    }
    engine_.postMessage(object, operation, text);
    return true;
}

void HostBridge::flushWarnings() {
    std::vector<std::string> lines;
    {
        // Held only for the swap, so threads in receive() do not wait while the lines are logged.
        std::lock_guard<std::mutex> lock(warningsMutex_);
        lines.swap(warnings_);
    }
    for (auto& l : lines) logWarning(l);
}

void HostBridge::frameBegin() {
    flushWarnings();
    backend_->frameBegin(engine_);
}

void HostBridge::lateFrame() {
    backend_->lateFrame(engine_);
    // Logs refusals from this frame now; later ones wait for the next frameBegin().
    flushWarnings();
}

void HostBridge::render() { backend_->render(engine_); }

}  // namespace cc
