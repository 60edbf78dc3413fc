#pragma once
// The registry of behaviour types: each class declares, once, in its static `describe` function,
// its type name, its configurable fields, its named handlers and its execution order. The loader,
// buttons, animation events, scheduled calls and host messages all go through these entries, so
// only registered handlers can ever be called by name.
#include <functional>
#include <typeindex>
#include <map>
#include <memory>
#include <string>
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

template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeEntry& entry) : entry_(entry) {}

    template <class V, class C>
    TypeInfo& field(const char* name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        entry_.fields.push_back({name, [member](Behaviour& b, const Json& j, LoadContext& ctx, const std::string& ptr) {
                                     readValue(static_cast<T&>(b).*member, j, ctx, ptr);
                                 }});
        return *this;
    }

    /// An enum field written in content by the names of its values, in order.
    template <class E, class C>
    TypeInfo& enumField(const char* name, E C::*member, std::vector<std::string> names) {
        entry_.fields.push_back(
            {name, [member, names](Behaviour& b, const Json& j, LoadContext& ctx, const std::string& ptr) {
                 std::string s;
                 readValue(s, j, ctx, ptr);
                 for (size_t i = 0; i < names.size(); ++i)
                     if (names[i] == s) {
                         static_cast<T&>(b).*member = static_cast<E>(i);
                         return;
                     }
                 std::string all;
                 for (auto& n : names) all += (all.empty() ? "" : ", ") + n;
                 ctx.fail(ptr, "one of [" + all + "]", j);
             }});
        return *this;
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
    TypeInfo& addHandler(const char* name, ArgKind kind, std::function<void(Behaviour&, const HandlerArg&)> call) {
        entry_.handlers.push_back({name, kind, std::move(call)});
        return *this;
    }
    TypeEntry& entry_;
};

class TypeRegistry {
public:
    /// Registers T under `name`; T must have `static void describe(TypeInfo<T>&)`.
    template <class T>
    void add(const std::string& name) {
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
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<TypeEntry>> byName_;
    std::map<std::type_index, const TypeEntry*> byType_;
};

}  // namespace cc
