#pragma once
// Listeners added from code to a UI event (a button's click, press and release; a scroll view's
// drag begin and end). Content binds handlers by name instead (HandlerCall lists); both run.
#include <functional>
#include <vector>

namespace cc {

class UIEvent {
public:
    /// Returns an id for removeListener.
    int addListener(std::function<void()> listener);
    void removeListener(int id);
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    /// Calls every listener in the order added. Listeners added or removed meanwhile take effect
    /// from the next invoke.
    void invoke() const;

private:
    struct Entry {
        int id;
        std::function<void()> fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace cc
