#pragma once
// A named object of the scene tree: tag, layer, active flag, transform, children and behaviours.
// Objects are owned by their parent (or by the engine for roots); everyone else holds Ref<GameObject>.
#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace cc {

class Behaviour;
class Engine;
class SceneLoader;

/// Whether bit `layer` of a layer mask is set; a layer outside 0..31 is in no mask.
inline bool layerInMask(uint32_t mask, int layer) { return unsigned(layer) < 32u && ((mask >> layer) & 1u) != 0; }

class alignas(64) GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }
    Handle handle() const { return handle_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs enabled/disabled on every behaviour whose effective state changes, at once.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    /// Moves this object under another parent (nullptr = a root), keeping its world pose.
    void setParent(GameObject* newParent, bool keepWorldPose = true);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// Sets room aside for `count` children in all, so that objects attached in play (arrows
    /// sticking into it) do not allocate.
    void reserveChildren(size_t count) { children_.reserve(count); }
    /// Position among the parent's children (or among the roots).
    int siblingIndex() const;
    /// Moves this object to the end of its parent's children (or of the roots): the UI draws it
    /// over its siblings.
    void setAsLastSibling();
    /// A child by name, or a descendant by a path such as "Body/Head".
    GameObject* findChild(const std::string& nameOrPath) const;
    /// The path from the root, "Root/Child/Grandchild".
    std::string path() const;

    template <class T, class... Args>
    T& addBehaviour(Args&&... args);
    /// Adds an already made behaviour (the loader uses it); runs created/enabled only when told.
    Behaviour& attach(std::unique_ptr<Behaviour> b);
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    template <class T>
    T* getBehaviour() const;
    template <class T>
    T* getBehaviourInChildren(bool includeInactive = false) const;
    template <class T>
    T* getBehaviourInParent() const;
    template <class T>
    std::vector<T*> getBehavioursInChildren(bool includeInactive = false) const;
    /// The same into `out`, which is emptied first and keeps its capacity (for callers in the frame).
    template <class T>
    void getBehavioursInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    /// Whether an enabled behaviour of this active object overrides the physics callback (a bit of
    /// PhysicsCallback). Kept up to date as behaviours are added, enabled, disabled and destroyed,
    /// so the physics dispatch can pass over objects nobody on them listens to.
    bool listensTo(uint8_t callback) const { return (listening() & callback) != 0; }
    /// The physics callbacks its enabled behaviours override; none while it is inactive.
    uint8_t listening() const { return activeInHierarchy_ ? listening_ : 0; }
    /// The layers whose collision stays an enabled behaviour of this object hears (see
    /// Behaviour::setCollisionStayLayers).
    uint32_t collisionStayLayers() const { return stayLayers_; }
    /// Count the changes of any object's layer, and of what any object listens to; the physics
    /// world looks at its colliders' layers and listeners again only when these moved.
    static uint64_t layerChanges() { return layerChanges_; }
    static uint64_t listeningChanges() { return listeningChanges_; }
    /// Calls f(Behaviour&) for each enabled behaviour that overrides a physics callback, in their
    /// order on the object (for the physics dispatch; f checks which callback it handles). An
    /// object with more such behaviours than are kept listed walks all its behaviours instead.
    template <class F>
    void forEachPhysicsListener(F&& f) const {
        if (listenerCount_ <= kListedListeners) {
            for (size_t i = 0; i < listenerCount_; ++i) f(*listeners_[i]);
            return;
        }
        for (auto& b : behaviours_) f(*b);
    }

    bool dontDestroyOnLoad() const { return persistent_; }
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class Behaviour;
    friend class SceneLoader;
    void updateActiveInHierarchy(bool parentActive);
    /// The object at `path` ("name/child/…") among `objects` and below them, skipping destroyed ones.
    static GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& objects, const std::string& path);
    /// Sets the parent (nullptr: a root), and the parent its transform composes with.
    void setParentLink(GameObject* parent) {
        parent_ = parent;
        transform_.parent_ = parent ? &parent->transform_ : nullptr;
    }
    void refreshListening();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    // The transform is read for every moving part in every physics step: objects are aligned to
    // cache lines and it comes first, so one line holds it.
    Transform transform_;
    Engine& engine_;
    Handle handle_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the object enters the scene
    bool persistent_ = false;
    bool destroyPending_ = false;
    bool inScene_ = false;
    uint8_t listening_ = 0;  // physics callbacks its enabled behaviours override
    uint32_t stayLayers_ = 0;  // layers whose collision stays its enabled stay listeners hear
    static inline uint64_t layerChanges_ = 0;
    static inline uint64_t listeningChanges_ = 0;
    static constexpr size_t kListedListeners = 3;
    std::array<Behaviour*, kListedListeners> listeners_{};  // the behaviours behind listening_
    uint8_t listenerCount_ = 0;                             // kListedListeners + 1: too many to list
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace cc
