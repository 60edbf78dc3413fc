#pragma once
// Reading configurable field values from content JSON, strictly. One overload of readValue per
// kind of field: numbers, bools, texts, colours, vectors, arrays, references, templates, records.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Math.h"

namespace cc {

/// A template named by resource path (e.g. "figures/Figure"); checked to exist at load.
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
};

/// A handler of a behaviour on some object of the same file, with its argument: what a button's
/// click list, an animation event or a scheduled call points at.
struct HandlerCall {
    Ref<GameObject> target;
    std::string handler;
    HandlerArg arg;
    /// Calls the handler on the first behaviour of the target that has it. False if none.
    bool call() const;
};

void readValue(float& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(double& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(int& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(bool& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(std::string& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(Color& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(Vec2& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(TemplateRef& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(HandlerArg& out, const Json& j, LoadContext& ctx, const std::string& ptr);
void readValue(HandlerCall& out, const Json& j, LoadContext& ctx, const std::string& ptr);
/// Reads a path string (or null, giving "") for a reference.
std::string readReferencePath(const Json& j, LoadContext& ctx, const std::string& ptr);
GameObject* resolveReferencePath(LoadContext& ctx, const std::string& path, const std::string& ptr);

/// The values of an enum field, named in the order of their numbers (the first names 0).
struct EnumValues {
    std::string field;  // "Text.align", for messages
    std::vector<std::string> names;
    /// The number of the value `j` names: one of the names, or a whole number from 0 to the last.
    /// Anything else fails the load, naming the field and the allowed values.
    int read(const Json& j, const LoadContext& ctx, const std::string& ptr) const;
};

template <class V>
void readValue(std::vector<V>& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    size_t n = jsonArraySize(j, ctx, ptr, "an array");
    out.clear();
    out.resize(n);
    for (size_t i = 0; i < n; ++i) readValue(out[i], jsonArrayAt(j, i), ctx, jsonPointerAppend(ptr, std::to_string(i)));
}

template <class T>
void readValue(Ref<T>& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    std::string path = readReferencePath(j, ctx, ptr);
    out = nullptr;
    if (path.empty()) return;
    ctx.defer([&out, &ctx, path, ptr] {
        GameObject* o = resolveReferencePath(ctx, path, ptr);
        if constexpr (std::is_same_v<T, GameObject>) {
            out = o;
        } else {
            T* b = o->getBehaviour<T>();
            if (!b) ctx.fail(ptr, "an object carrying the referenced behaviour type at \"" + path + "\"");
            out = b;
        }
    });
}

template <class S>
class StructInfo;

template <class S>
concept DescribedStruct = requires(StructInfo<S>& info) { S::describe(info); };

/// Fields of a plain record used inside behaviour fields (a row of a table, an item of a list).
template <class S>
class StructInfo {
public:
    template <class V>
    StructInfo& field(const char* name, V S::*member) {
        static_assert(!std::is_enum_v<V>, "declare an enum field with enumField and the names of its values");
        return addField(name, [member](S& s, const Json& j, LoadContext& ctx, const std::string& ptr) {
            readValue(s.*member, j, ctx, ptr);
        });
    }
    /// An enum whose kinds have no names (the content numbers them): any whole number its type holds.
    template <class E>
        requires std::is_enum_v<E>
    StructInfo& numberedEnumField(const char* name, E S::*member) {
        static_assert(sizeof(E) <= sizeof(int));
        return addField(name, [member](S& s, const Json& j, LoadContext& ctx, const std::string& ptr) {
            int v = 0;
            readValue(v, j, ctx, ptr);
            s.*member = static_cast<E>(v);
        });
    }
    /// An enum field, by the name of one of its values or by its number (see EnumValues).
    template <class E>
        requires std::is_enum_v<E>
    StructInfo& enumField(const char* name, E S::*member, std::vector<std::string> names) {
        EnumValues values{name, std::move(names)};
        return addField(name, [member, values](S& s, const Json& j, LoadContext& ctx, const std::string& ptr) {
            s.*member = static_cast<E>(values.read(j, ctx, ptr));
        });
    }
    void read(S& out, const Json& j, LoadContext& ctx, const std::string& ptr) const {
        jsonForEachMember(j, ctx, ptr, [&](const std::string& key, const Json& value) {
            for (auto& f : fields_)
                if (key == f.name) return f.read(out, value, ctx, jsonPointerAppend(ptr, key));
            ctx.fail(jsonPointerAppend(ptr, key), "one of the fields " + names());
        });
    }

private:
    template <class Read>
    StructInfo& addField(const char* name, Read read) {
        for (auto& f : fields_)
            if (f.name == name) throw std::logic_error("record field \"" + std::string(name) + "\" is registered twice");
        fields_.push_back({name, std::move(read)});
        return *this;
    }
    std::string names() const {
        std::string s;
        for (auto& f : fields_) s += (s.empty() ? "" : ", ") + f.name;
        return "[" + s + "]";
    }
    struct Field {
        std::string name;
        std::function<void(S&, const Json&, LoadContext&, const std::string&)> read;
    };
    std::vector<Field> fields_;
};

template <DescribedStruct S>
void readValue(S& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    StructInfo<S> info;
    S::describe(info);
    info.read(out, j, ctx, ptr);
}

}  // namespace cc
