/*
 * Any thread appends under the mutex, and take swaps the whole vector out, so the lock is held
 * only briefly.
 */
#include "engine/services/host/jni/JniInbox.h"

namespace cc {

void JniInbox::push(std::string operation, std::string json) {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back({std::move(operation), std::move(json)});
}

std::vector<JniInbox::Message> JniInbox::take() {
    std::vector<Message> out;
    std::lock_guard<std::mutex> lock(mutex_);
    out.swap(messages_);
    return out;
}

}  // namespace cc
