/*
 * Keeps callbacks under ids that count up from 1 and runs them from a copy of the list.
 */
#include "engine/ui/UIEvent.h"

namespace cc {

int UIEvent::addListener(std::function<void()> listener, std::string calls) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(listener), std::move(calls)});
    return id;
}

bool UIEvent::calls(std::string_view name) const {
    for (const Entry& e : listeners_)
        if (!e.calls.empty() && e.calls == name) return true;
    return false;
}

void UIEvent::removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void UIEvent::invoke() const {
    // Iterating listeners_ itself would break if a callback added or removed one and the vector
    // shifted.
    std::vector<Entry> snapshot = listeners_;
    for (auto& e : snapshot)
        if (e.fn) e.fn();
}

}  // namespace cc
