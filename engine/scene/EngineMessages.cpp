// Messages: host messages posted from any thread, delivered to objects by name in the frame's
// message step, and handlers called by name on one object.
//
// Callers may rely on:
//  - postMessage() only queues (under a lock); delivery happens on the frame loop's thread, right after
//    the systems' frameBegin and before the first fixed step, in the order the messages were posted;
//  - a message goes to the first active object of that name and runs the handler on every behaviour
//    of it that has one; a message for no object, or for no handler, is logged and dropped;
//  - messages posted while a frame's messages are delivered wait for the next frame.
#include <iterator>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc {

// Host answers come a few to a request and are short: room for a frame of them is set aside at
// start.
void Engine::prepareMessageSlots() {
    constexpr size_t kPreparedMessages = 16;
    constexpr size_t kPreparedMessageBytes = 128;
    for (auto* slots : {&messages_, &messageBatch_}) {
        slots->resize(kPreparedMessages);
        for (auto& m : *slots) std::get<std::string>(m.text).reserve(kPreparedMessageBytes);
    }
}

void Engine::postMessage(std::string_view objectName, std::string_view op, std::string_view text) {
    std::lock_guard<std::mutex> lock(messagesMutex_);
    if (messageCount_ == messages_.size()) messages_.emplace_back();
    Message& m = messages_[messageCount_++];
    m.object.assign(objectName);
    m.op.assign(op);
    std::get<std::string>(m.text).assign(text);
}

int Engine::sendMessage(GameObject& object, const std::string& op, const HandlerArg& arg) {
    int ran = 0;
    Handle h = object.handle();
    for (size_t i = 0; i < object.behaviours_.size() && HandleTable::resolve(h); ++i) {
        Behaviour& b = *object.behaviours_[i];
        if (b.destroyPending_ || !b.hasHandler(op)) continue;
        if (b.callHandler(op, arg)) ++ran;
    }
    return ran;
}

void Engine::deliverMessages() {
    size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(messagesMutex_);
        if (messageCount_ == 0) return;
        // Messages a handler posts go into the other list and wait for the next frame.
        messages_.swap(messageBatch_);
        count = messageCount_;
        messageCount_ = 0;
    }
    for (size_t i = 0; i < count; ++i) {
        const Message& m = messageBatch_[i];
        GameObject* o = find(m.object);
        if (!o) {
            logWarning("message " + m.op + " for unknown object " + m.object + " ignored");
            continue;
        }
        if (sendMessage(*o, m.op, m.text) == 0)
            logWarning("object " + m.object + " has no handler " + m.op + "; message ignored");
    }
}

}  // namespace cc
