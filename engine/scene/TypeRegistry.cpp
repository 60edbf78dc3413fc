/*
 * Looks up behaviour types by name or by dynamic C++ type and hands their entries to behaviours,
 * whether made here by name or elsewhere in code. It also finds fields and handlers within an
 * entry and matches call arguments to the kind a handler takes. Failed lookups give nullptr, not
 * an exception.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/scene/Behaviour.h"

namespace cc {

const FieldEntry* TypeEntry::findField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const HandlerEntry* TypeEntry::findHandler(const std::string& n) const {
    for (auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

std::string TypeEntry::fieldNames() const {
    std::string s;
    for (auto& f : fields) s += (s.empty() ? "" : ", ") + f.name;
    return "[" + s + "]";
}

bool convertHandlerArg(const HandlerArg& in, ArgKind kind, HandlerArg& out) {
    switch (kind) {
        case ArgKind::None: out = std::monostate{}; return true;
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) { out = *i; return true; }
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) { out = *f; return true; }
            if (auto* i = std::get_if<int>(&in)) { out = float(*i); return true; }
            return false;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) { out = *b; return true; }
            return false;
        case ArgKind::String:
            if (auto* s = std::get_if<std::string>(&in)) { out = *s; return true; }
            // A missing argument counts as empty text here, whereas handlerArgFits rejects it for
            // String, so such a call has to be converted first.
            if (std::holds_alternative<std::monostate>(in)) { out = std::string(); return true; }
            return false;
    }
    return false;
}

bool handlerArgFits(const HandlerArg& arg, ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return true;
        case ArgKind::Int: return std::holds_alternative<int>(arg);
        case ArgKind::Float: return std::holds_alternative<float>(arg);
        case ArgKind::Bool: return std::holds_alternative<bool>(arg);
        case ArgKind::String: return std::holds_alternative<std::string>(arg);
    }
    return false;
}

const TypeEntry* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// typeid on a reference to a polymorphic object gives its most derived class, so a subclass that
// was not registered itself is not found through its base.
const TypeEntry* TypeRegistry::entryOf(const Behaviour& b) const {
    auto it = byType_.find(std::type_index(typeid(b)));
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Behaviour> TypeRegistry::create(const std::string& name) const {
    const TypeEntry* e = find(name);
    if (!e) return nullptr;
    auto b = e->create();
    b->type_ = e;
    b->physicsCallbacks_ = e->physicsCallbacks;
    b->frameHooks_ = e->frameHooks;
    return b;
}

// Does nothing for a behaviour that already has an entry, such as one from create(). An
// unregistered type keeps a null type_ and the callback masks it already had.
void TypeRegistry::attachEntry(Behaviour& b) const {
    if (b.type_) return;
    b.type_ = entryOf(b);
    if (!b.type_) return;
    b.physicsCallbacks_ = b.type_->physicsCallbacks;
    b.frameHooks_ = b.type_->frameHooks;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> n;
    for (auto& [k, v] : byName_) n.push_back(k);
    return n;
}

}  // namespace cc
