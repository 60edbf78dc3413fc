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
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace cc {

class Engine;
class TypeEntry;
struct Collision;
class Collider;
class Joint;

/// The physics callbacks a behaviour class overrides; the physics dispatch skips the others.
enum PhysicsCallback : uint8_t {
    kCollisionEnter = 1,
    kCollisionStay = 2,
    kTriggerStay = 4,
    kTriggerExit = 8,
    kJointBreak = 16,
    kAllPhysicsCallbacks = 31,
};

/// The per-frame hooks a behaviour class overrides; the frame loop walks only the behaviours that have one.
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
    /// False only for a behaviour made on its own, outside any object (some tests do).
    bool attached() const { return object_ != nullptr; }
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
    /// Whether this behaviour's class overrides the physics callback. A behaviour attached without
    /// its class being known (neither registered nor added with addBehaviour<T>) counts as handling all.
    bool listensTo(PhysicsCallback callback) const { return (physicsCallbacks_ & callback) != 0; }
    /// Limits the collision stays this behaviour hears to those whose other collider's object is on
    /// one of `layers` (a mask of layer bits; every layer unless set). A part that rests against
    /// others all round but only cares about some of them spares the dispatch the rest: a stay that
    /// nobody on either side hears this way is neither described nor delivered.
    void setCollisionStayLayers(uint32_t layers);
    uint32_t collisionStayLayers() const { return stayLayers_; }
    /// Whether this behaviour's class handles `callback` about a collider on `otherLayer`.
    bool hearsAbout(PhysicsCallback callback, int otherLayer) const {
        return listensTo(callback) && (callback != kCollisionStay || layerInMask(stayLayers_, otherLayer));
    }

    // Physics callbacks, dispatched after each physics step (never inside it). Which ones a class
    // overrides is read from the class when it is registered or added, so an object whose enabled
    // behaviours override none of them costs the dispatch nothing.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onJointBreak(Joint&) {}

protected:
    virtual void created() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Only behaviours whose class overrides one of these are walked in that phase.
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    bool runsIn(FrameHook hook) const { return (frameHooks_ & hook) != 0; }
    friend class Engine;
    friend class GameObject;
    friend class TypeRegistry;
    friend class SceneLoader;
    // These fields take 51 bytes, so the first few fields of a derived class follow them closely
    // (the physics behaviours put there what every step reads).
    GameObject* object_ = nullptr;
    const TypeEntry* type_ = nullptr;
    Handle handle_{};
    uint64_t serial_ = 0;  // creation order, for stable execution order
    uint32_t stayLayers_ = 0xFFFFFFFFu;
    uint8_t physicsCallbacks_ = kAllPhysicsCallbacks;
    uint8_t frameHooks_ = kAllFrameHooks;
    bool enabled_ = true;
    bool wasActive_ = false;  // last effective state reported through onEnable/onDisable
    bool createdDone_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
};

/// Whether an enabled behaviour of the active object `o` handles `callback` about a collider on
/// `otherLayer` (collision stays may be limited to some layers; the other callbacks are not).
inline bool hearsAbout(const GameObject& o, PhysicsCallback callback, int otherLayer) {
    return o.listensTo(callback) && (callback != kCollisionStay || layerInMask(o.collisionStayLayers(), otherLayer));
}

// ---- template definitions that need both GameObject and Behaviour ----

/// The hooks class T overrides, found at compile time. The probe derives from T so that it may
/// name T's protected overrides; `&Probe::hook` has Behaviour's own type exactly when nothing
/// between Behaviour and T declares the hook. A hook T makes private cannot be named at all, and
/// a final class cannot be probed: both count as overridden, which only costs a wasted call.
template <class T>
struct OverriddenHooks : T {
    static constexpr uint8_t physics() {
        using OnCollision = void (Behaviour::*)(const Collision&);
        using OnTrigger = void (Behaviour::*)(Collider&);
        using OnJoint = void (Behaviour::*)(Joint&);
        uint8_t m = 0;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::onCollisionEnter), OnCollision>; })
            m |= kCollisionEnter;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::onCollisionStay), OnCollision>; })
            m |= kCollisionStay;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::onTriggerStay), OnTrigger>; })
            m |= kTriggerStay;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::onTriggerExit), OnTrigger>; })
            m |= kTriggerExit;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::onJointBreak), OnJoint>; })
            m |= kJointBreak;
        return m;
    }
    static constexpr uint8_t frame() {
        using Hook = void (Behaviour::*)();
        uint8_t m = 0;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::fixedUpdate), Hook>; }) m |= kFixedUpdate;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::update), Hook>; }) m |= kUpdate;
        if (!requires { requires std::is_same_v<decltype(&OverriddenHooks::lateUpdate), Hook>; }) m |= kLateUpdate;
        return m;
    }
};

/// Whether T says nothing derives from it (`using FoundByOwnType = T;`): getBehaviour<T> then
/// compares types instead of casting. Every kind of behaviour passes through physicsCallbacksOf,
/// which refuses one that derives from such a kind.
template <class T>
constexpr bool foundByOwnType() {
    if constexpr (requires { typename T::FoundByOwnType; }) return std::is_same_v<typename T::FoundByOwnType, T>;
    else return false;
}

template <class T>
constexpr uint8_t physicsCallbacksOf() {
    if constexpr (requires { typename T::FoundByOwnType; })
        static_assert(foundByOwnType<T>(), "a behaviour found by its own type may not be derived from");
    if constexpr (std::is_final_v<T>) return kAllPhysicsCallbacks;
    else return OverriddenHooks<T>::physics();
}

template <class T>
constexpr uint8_t frameHooksOf() {
    if constexpr (std::is_final_v<T>) return kAllFrameHooks;
    else return OverriddenHooks<T>::frame();
}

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
    ref.physicsCallbacks_ = physicsCallbacksOf<T>();
    ref.frameHooks_ = frameHooksOf<T>();
    attach(std::move(b));
    return ref;
}

template <class T>
T* GameObject::getBehaviour() const {
    for (auto& b : behaviours_) {
        if (b->destroyPending_) continue;
        // A kind nothing derives from is found by its own type, much sooner than by a cast.
        if constexpr (foundByOwnType<T>()) {
            const Behaviour& behaviour = *b;
            if (typeid(behaviour) == typeid(T)) return static_cast<T*>(b.get());
        } else if (auto* t = dynamic_cast<T*>(b.get())) {
            return t;
        }
    }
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
void GameObject::getBehavioursInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    collectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::getBehaviourInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return nullptr;
    for (auto& b : behaviours_)
        if (!b->destroyPending_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
    for (auto& c : children_)
        if (T* t = c->getBehaviourInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::getBehaviourInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->getBehaviour<T>()) return t;
    return nullptr;
}

}  // namespace cc
