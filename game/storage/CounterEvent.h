#pragma once
// A change event of a progress counter: a list of handlers, each called with the counter's new
// value. It starts with one handler that does nothing, so raising it never meets an empty list.
#include <functional>
#include <utility>
#include <vector>

class CounterEvent {
public:
    using Handler = std::function<void(int)>;
    using Subscription = int;

    CounterEvent() { subscribe([](int) {}); }

    Subscription subscribe(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void unsubscribe(Subscription id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    /// Calls the handlers in subscription order; a handler may subscribe or unsubscribe others.
    void raise(int value) const {
        auto snapshot = handlers_;
        for (const Entry& e : snapshot) e.handler(value);
    }
    size_t handlerCount() const { return handlers_.size(); }

private:
    struct Entry {
        Subscription id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Subscription nextId_ = 1;
};
