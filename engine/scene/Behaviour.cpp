/*
 * Ties a behaviour to its object, its engine and its registered type. Routines and delayed calls
 * are passed to the engine with this behaviour as their owner, while named handlers are looked up
 * in the type. The engine is reached through the object, so routine and invoke calls need an
 * attached behaviour.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

Behaviour::~Behaviour() { HandleTable::release(handle_); }

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A behaviour not yet attached just keeps the flag.
    if (!object_) return;
    // What the object listens to depends on its enabled behaviours, so this is refreshed even
    // outside the scene; the engine is told only for an object in it.
    object_->refreshListening();
    if (object_->inScene_) engine().refreshBehaviour(*this);
}

void Behaviour::setCollisionStayLayers(uint32_t layers) {
    stayLayers_ = layers;
    if (object_) object_->refreshListening();
}

const std::string& Behaviour::typeName() const {
    static const std::string unnamed = "(unregistered)";
    return type_ ? type_->name : unnamed;
}

RoutineHandle Behaviour::startRoutine(Routine routine) { return engine().startRoutine(*this, std::move(routine)); }

void Behaviour::stopRoutine(RoutineHandle& handle) {
    engine().stopRoutine(handle);
    // The caller's handle is emptied so it no longer names the stopped routine.
    handle = {};
}

void Behaviour::stopAllRoutines() { engine().stopRoutinesOf(*this); }
bool Behaviour::isRunning(RoutineHandle handle) const { return engine().isRunning(handle); }

void Behaviour::invoke(const std::string& handler, float delay) { engine().invoke(*this, handler, delay); }
void Behaviour::cancelInvoke(const std::string& handler) { engine().cancelInvoke(*this, handler); }
bool Behaviour::isInvoking(const std::string& handler) const { return engine().isInvoking(*this, handler); }

bool Behaviour::hasHandler(const std::string& name) const { return type_ && type_->findHandler(name); }

bool Behaviour::callHandler(const std::string& name, const HandlerArg& arg) {
    const HandlerEntry* h = type_ ? type_->findHandler(name) : nullptr;
    if (!h) return false;
    if (handlerArgFits(arg, h->kind)) {
        h->call(*this, arg);  // a text argument reaches the handler without a copy
        return true;
    }
    // Converting into a local leaves the caller's argument as it was, and a failed conversion
    // returns before the handler runs.
    HandlerArg converted;
    if (!convertHandlerArg(arg, h->kind, converted)) return false;
    h->call(*this, converted);
    return true;
}

}  // namespace cc
