#pragma once
// A behaviour: one piece of game logic attached to an object. The engine calls its lifecycle hooks
// in the frame order of the engine (see Engine.h):
//   created    once, when its object is instantiated (all fields of the file are set, references resolved)
//   onEnable   when it becomes active and enabled (right after created if it is)
//   start      once, before its first fixed step or frame update
//   fixedUpdate / update / lateUpdate   while active and enabled
//   onDisable  when it stops being active and enabled (also before destruction)
//   onDestroy  once, when its object (or the behaviour itself) is destroyed
#include <string>
#include <variant>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace cc {

class Engine;
class TypeEntry;
struct Collision;
class Collider;
class Joint;

/// The physics callbacks a behaviour type overrides; the physics dispatch skips the others.
enum PhysicsCallback : uint8_t {
    kCollisionEnter = 1,
    kCollisionStay = 2,
    kTriggerStay = 4,
    kTriggerExit = 8,
    kJointBreak = 16,
    kAllPhysicsCallbacks = 31,
};

/// The per-frame hooks a behaviour type overrides; the frame loop skips the others.
enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameHooks = 7 };

/// The argument of a named handler: none, int, float, bool or text.
using HandlerArg = std::variant<std::monostate, int, float, bool, std::string>;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    Engine& engine() const { return object_->engine(); }
    Handle handle() const { return handle_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

    /// The registered type, or nullptr for a behaviour made in code without registration.
    const TypeEntry* type() const { return type_; }
    const std::string& typeName() const;

    /// Starts a routine owned by this behaviour; it runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;

    /// Calls the named handler of this behaviour after `delay` seconds of scaled time.
    void invoke(const std::string& handler, float delay);
    /// Cancels pending scheduled calls of this behaviour (all of them when no name is given).
    void cancelInvoke(const std::string& handler = "");
    bool isInvoking(const std::string& handler) const;

    /// Calls a registered handler by name. Returns false when this type has no such handler or
    /// the argument does not fit it.
    bool callHandler(const std::string& name, const HandlerArg& arg = {});
    bool hasHandler(const std::string& name) const;
    /// Whether this behaviour's class overrides the physics callback (true when unregistered).
    bool listensTo(PhysicsCallback callback) const;

    // Physics callbacks, dispatched after each physics step (never inside it). An override must not
    // call these base versions: they tell the dispatch that the class does not handle the callback.
    virtual void onCollisionEnter(const Collision&) { ignores(kCollisionEnter); }
    virtual void onCollisionStay(const Collision&) { ignores(kCollisionStay); }
    virtual void onTriggerStay(Collider&) { ignores(kTriggerStay); }
    virtual void onTriggerExit(Collider&) { ignores(kTriggerExit); }
    virtual void onJointBreak(Joint&) { ignores(kJointBreak); }

protected:
    virtual void created() {}
    virtual void onEnable() {}
    virtual void start() {}
    // An override must not call these base versions: they tell the frame loop that the class has
    // nothing to do in that phase.
    virtual void fixedUpdate() { skips(kFixedUpdate); }
    virtual void update() { skips(kUpdate); }
    virtual void lateUpdate() { skips(kLateUpdate); }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    void ignores(PhysicsCallback callback);
    void skips(FrameHook hook);
    bool runsIn(FrameHook hook) const;
    friend class Engine;
    friend class GameObject;
    friend class TypeRegistry;
    friend class SceneLoader;
    GameObject* object_ = nullptr;
    const TypeEntry* type_ = nullptr;
    Handle handle_{};
    uint64_t serial_ = 0;  // creation order, for stable execution order
    bool enabled_ = true;
    bool wasActive_ = false;  // last effective state reported through onEnable/onDisable
    bool createdDone_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
};

// ---- template definitions that need both GameObject and Behaviour ----

template <class T>
T* Ref<T>::resolveAs(void* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return static_cast<T*>(static_cast<GameObject*>(p));
    } else {
        return static_cast<T*>(static_cast<Behaviour*>(p));
    }
}

template <class T, class... Args>
T& GameObject::addBehaviour(Args&&... args) {
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *b;
    attach(std::move(b));
    return ref;
}

template <class T>
T* GameObject::getBehaviour() const {
    for (auto& b : behaviours_)
        if (!b->destroyPending_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return;
    for (auto& b : behaviours_)
        if (!b->destroyPending_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    for (auto& c : children_) c->collectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::getBehavioursInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::getBehaviourInChildren(bool includeInactive) const {
    auto all = getBehavioursInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::getBehaviourInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->getBehaviour<T>()) return t;
    return nullptr;
}

}  // namespace cc
