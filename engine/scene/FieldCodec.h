#pragma once
// Reading configurable field values from content JSON, strictly. One overload of readValue per
// kind of field: numbers, bools, texts, colours, vectors, arrays, references, templates, records.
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

template <class E>
    requires std::is_enum_v<E>
void readValue(E& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    int v = 0;
    readValue(v, j, ctx, ptr);
    out = static_cast<E>(v);
}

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
        fields_.push_back({name, [member](S& s, const Json& j, LoadContext& ctx, const std::string& ptr) {
                               readValue(s.*member, j, ctx, ptr);
                           }});
        return *this;
    }
    void read(S& out, const Json& j, LoadContext& ctx, const std::string& ptr) const {
        jsonForEachMember(j, ctx, ptr, [&](const std::string& key, const Json& value) {
            for (auto& f : fields_)
                if (key == f.name) return f.read(out, value, ctx, jsonPointerAppend(ptr, key));
            ctx.fail(jsonPointerAppend(ptr, key), "one of the fields " + names());
        });
    }

private:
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
