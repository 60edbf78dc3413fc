#pragma once
// Listeners added from code to a UI event (a button's click, press and release; a scroll view's
// drag begin and end). Content binds handlers by name instead (HandlerCall lists); both run.
// A listener may say what it calls ("Dial.Rotate"), so that a script can find a button bound in
// code by the handler it runs, as it finds one bound in content.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

class UIEvent {
public:
    /// Returns an id for removeListener. `calls` names what the listener runs, as
    /// "Class.handler"; empty when it says nothing.
    int addListener(std::function<void()> listener, std::string calls = {});
    /// Whether a listener says it calls `name` ("Class.handler").
    bool calls(std::string_view name) const;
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
        std::string calls;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace cc
