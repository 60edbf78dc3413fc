// Scheduled calls: a behaviour's named handler called after a delay of scaled time.
//
// Callers may rely on:
//  - only a registered handler can be scheduled; scheduling any other name throws at once;
//  - due calls run in the frame's update phase, after routines and before lateUpdate, in the order they
//    were scheduled, and only while the owner's object is active; an inactive owner's due call is dropped;
//  - destroying the owner cancels its calls; an empty handler name means all of the owner's calls.
#include <stdexcept>

#include "engine/scene/Engine.h"

namespace cc {

void Engine::invoke(Behaviour& owner, const std::string& handler, float delay) {
    if (!owner.hasHandler(handler))
        throw std::logic_error(owner.typeName() + " has no handler named " + handler + " to schedule");
    invokes_.push_back({owner.handle(), handler, time_.time + delay});
}

void Engine::cancelInvoke(const Behaviour& owner, const std::string& handler) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        return e.owner == owner.handle() && (handler.empty() || e.handler == handler);
    });
}

bool Engine::isInvoking(const Behaviour& owner, const std::string& handler) const {
    for (auto& e : invokes_)
        if (e.owner == owner.handle() && (handler.empty() || e.handler == handler)) return true;
    return false;
}

void Engine::runInvokes() {
    for (size_t i = 0; i < invokes_.size();) {
        if (time_.time < invokes_[i].at) {
            ++i;
            continue;
        }
        InvokeEntry e = std::move(invokes_[i]);
        invokes_.erase(invokes_.begin() + long(i));
        auto* b = static_cast<Behaviour*>(HandleTable::resolve(e.owner));
        if (b && b->gameObject().activeInHierarchy()) b->callHandler(e.handler);
    }
}

}  // namespace cc
