#pragma once
// The registry of behaviour types: each class declares, once, in its static `describe` function,
// its type name, its configurable fields, its named handlers and its execution order. The loader,
// buttons, animation events, scheduled calls and host messages all go through these entries, so
// only registered handlers can ever be called by name.
#include <functional>
#include <typeindex>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace cc {

enum class ArgKind { None, Int, Float, Bool, String };

struct FieldEntry {
    std::string name;
    std::function<void(Behaviour&, const Json&, LoadContext&, const std::string&)> read;
};

struct HandlerEntry {
    std::string name;
    ArgKind kind = ArgKind::None;
    std::function<void(Behaviour&, const HandlerArg&)> call;
};

class TypeEntry {
public:
    std::string name;
    int executionOrder = 0;
    // The physics callbacks and the per-frame hooks the class overrides.
    uint8_t physicsCallbacks = kAllPhysicsCallbacks;
    uint8_t frameHooks = kAllFrameHooks;
    std::function<std::unique_ptr<Behaviour>()> create;
    std::vector<FieldEntry> fields;
    std::vector<HandlerEntry> handlers;

    const FieldEntry* findField(const std::string& n) const;
    const HandlerEntry* findHandler(const std::string& n) const;
    std::string fieldNames() const;
};

/// Converts a handler argument to the kind the handler takes (int -> float allowed). False if it
/// cannot.
bool convertHandlerArg(const HandlerArg& in, ArgKind kind, HandlerArg& out);
/// Whether `arg` already is of the kind the handler takes (a handler without argument takes any),
/// so that it can be passed on as it is.
bool handlerArgFits(const HandlerArg& arg, ArgKind kind);

template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeEntry& entry) : entry_(entry) {}

    /// A configurable field. An enum member is declared with enumField instead, so that its
    /// values can be checked.
    template <class V, class C>
    TypeInfo& field(const char* name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(!std::is_enum_v<V>, "declare an enum field with enumField and the names of its values");
        return addField(name, [member](Behaviour& b, const Json& j, LoadContext& ctx, const std::string& ptr) {
            readValue(static_cast<T&>(b).*member, j, ctx, ptr);
        });
    }

    /// An enum field, written in content by the name of one of its values or by that value's number.
    /// `names` lists every value in order, the first naming 0; anything else is refused on load.
    template <class E, class C>
        requires std::is_enum_v<E>
    TypeInfo& enumField(const char* name, E C::*member, std::vector<std::string> names) {
        static_assert(std::is_base_of_v<C, T>);
        EnumValues values{entry_.name + "." + name, std::move(names)};
        return addField(name, [member, values](Behaviour& b, const Json& j, LoadContext& ctx, const std::string& ptr) {
            static_cast<T&>(b).*member = static_cast<E>(values.read(j, ctx, ptr));
        });
    }

    template <class C>
    TypeInfo& handler(const char* name, void (C::*fn)()) {
        return addHandler(name, ArgKind::None, [fn](Behaviour& b, const HandlerArg&) { (static_cast<T&>(b).*fn)(); });
    }
    template <class C>
    TypeInfo& handler(const char* name, void (C::*fn)(int)) {
        return addHandler(name, ArgKind::Int,
                          [fn](Behaviour& b, const HandlerArg& a) { (static_cast<T&>(b).*fn)(std::get<int>(a)); });
    }
    template <class C>
    TypeInfo& handler(const char* name, void (C::*fn)(float)) {
        return addHandler(name, ArgKind::Float,
                          [fn](Behaviour& b, const HandlerArg& a) { (static_cast<T&>(b).*fn)(std::get<float>(a)); });
    }
    template <class C>
    TypeInfo& handler(const char* name, void (C::*fn)(bool)) {
        return addHandler(name, ArgKind::Bool,
                          [fn](Behaviour& b, const HandlerArg& a) { (static_cast<T&>(b).*fn)(std::get<bool>(a)); });
    }
    template <class C>
    TypeInfo& handler(const char* name, void (C::*fn)(const std::string&)) {
        return addHandler(name, ArgKind::String, [fn](Behaviour& b, const HandlerArg& a) {
            (static_cast<T&>(b).*fn)(std::get<std::string>(a));
        });
    }
    template <class C>
    TypeInfo& handler(const char* name, void (C::*fn)(std::string)) {
        return addHandler(name, ArgKind::String, [fn](Behaviour& b, const HandlerArg& a) {
            (static_cast<T&>(b).*fn)(std::get<std::string>(a));
        });
    }

    /// Lower runs earlier within each phase of the frame; ties go in scene order.
    TypeInfo& executionOrder(int order) {
        entry_.executionOrder = order;
        return *this;
    }

    /// Adds the fields and handlers a base class declares in its own describe.
    template <class B>
    TypeInfo& inherit() {
        static_assert(std::is_base_of_v<B, T>);
        TypeInfo<B> base(entry_);
        B::describe(base);
        return *this;
    }

private:
    TypeInfo& addField(const char* name, decltype(FieldEntry::read) read) {
        if (entry_.findField(name)) throw std::logic_error(entry_.name + ": field \"" + std::string(name) + "\" is registered twice");
        entry_.fields.push_back({name, std::move(read)});
        return *this;
    }
    TypeInfo& addHandler(const char* name, ArgKind kind, std::function<void(Behaviour&, const HandlerArg&)> call) {
        if (entry_.findHandler(name))
            throw std::logic_error(entry_.name + ": handler \"" + std::string(name) + "\" is registered twice");
        entry_.handlers.push_back({name, kind, std::move(call)});
        return *this;
    }
    TypeEntry& entry_;
};

class TypeRegistry {
public:
    /// Registers T under `name`; T must have `static void describe(TypeInfo<T>&)`. Throws
    /// std::logic_error when the name is taken or describe declares a field or handler name twice.
    template <class T>
    void add(const std::string& name) {
        if (byName_.count(name)) throw std::logic_error("behaviour type \"" + name + "\" is registered twice");
        auto entry = std::make_unique<TypeEntry>();
        entry->name = name;
        entry->create = [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); };
        entry->physicsCallbacks = physicsCallbacksOf<T>();
        entry->frameHooks = frameHooksOf<T>();
        TypeInfo<T> info(*entry);
        T::describe(info);
        auto* raw = entry.get();
        byType_[std::type_index(typeid(T))] = raw;
        byName_[name] = std::move(entry);
    }

    const TypeEntry* find(const std::string& name) const;
    /// The entry of a behaviour's dynamic type, or nullptr when it was never registered.
    const TypeEntry* entryOf(const Behaviour& b) const;
    template <class T>
    const TypeEntry* entryFor() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? nullptr : it->second;
    }
    /// A new behaviour of the named type, with its entry attached; nullptr if unknown.
    std::unique_ptr<Behaviour> create(const std::string& name) const;
    /// Gives a behaviour made in code (addBehaviour) its entry, so its handlers and execution
    /// order work.
    void attachEntry(Behaviour& b) const;
    /// The registered type names, sorted.
    std::vector<std::string> names() const;
    /// Records where a set of types is registered ("game/GameTypes.cpp (registerGameTypes)"), so a
    /// load that meets an unknown type can say where to add it.
    void noteRegisteredIn(const std::string& where) { registeredIn_.push_back(where); }
    const std::vector<std::string>& registeredIn() const { return registeredIn_; }

private:
    std::map<std::string, std::unique_ptr<TypeEntry>> byName_;
    std::map<std::type_index, const TypeEntry*> byType_;
    std::vector<std::string> registeredIn_;
};

}  // namespace cc
