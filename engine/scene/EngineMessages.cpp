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

void Engine::postMessage(const std::string& objectName, const std::string& op, const std::string& text) {
    std::lock_guard<std::mutex> lock(messagesMutex_);
    messages_.push_back({objectName, op, text});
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
    {
        std::lock_guard<std::mutex> lock(messagesMutex_);
        if (messages_.empty()) return;
        messageBatch_.assign(std::make_move_iterator(messages_.begin()), std::make_move_iterator(messages_.end()));
        messages_.clear();
    }
    // Messages a handler posts wait in messages_ for the next frame.
    for (auto& m : messageBatch_) {
        GameObject* o = find(m.object);
        if (!o) {
            logWarning("message " + m.op + " for unknown object " + m.object + " ignored");
            continue;
        }
        if (sendMessage(*o, m.op, HandlerArg(std::move(m.text))) == 0)
            logWarning("object " + m.object + " has no handler " + m.op + "; message ignored");
    }
    messageBatch_.clear();
}

}  // namespace cc
