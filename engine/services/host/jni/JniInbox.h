#pragma once
// The messages Java threads have sent the game and the game thread has not taken yet.
#include <mutex>
#include <string>
#include <vector>

namespace cc {

class JniInbox {
public:
    struct Message {
        std::string operation;
        std::string json;
    };

    /// Safe from any thread.
    void push(std::string operation, std::string json);
    /// Everything pushed so far, in the order it was pushed; the inbox is empty afterwards.
    std::vector<Message> take();

private:
    std::mutex mutex_;
    std::vector<Message> messages_;
};

}  // namespace cc
