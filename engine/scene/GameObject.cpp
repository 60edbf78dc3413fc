/*
 * Keeps an object's place in the scene tree, its active state and its list of physics listeners.
 * The parent's children_, or the engine's roots_, owns the object, so moving it transfers a
 * unique_ptr between those lists. Until inScene_ is set, a change of active state is only
 * recorded; afterwards it runs behaviour callbacks at once. Those callbacks can destroy the
 * object, so the loops check its handle.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"

namespace cc {

Handle handleOf(const GameObject* o) { return o->handle(); }
Handle handleOf(const Behaviour* b) { return b->handle(); }

GameObject::GameObject(Engine& engine, std::string name)
    : transform_(*this), engine_(engine), handle_(HandleTable::acquire(this)), name_(std::move(name)) {
    // Keeps the capacity of roots_ at or above the number of live objects, so that any of them can
    // become a root without the list reallocating. With capacity 16, the 17th object reserves 34.
    if (++engine_.objectCount_ > engine_.roots_.capacity()) engine_.roots_.reserve(2 * engine_.objectCount_);
}

GameObject::~GameObject() {
    // Children and behaviours go first, so their handles are released while the parent still exists.
    children_.clear();
    behaviours_.clear();
    HandleTable::release(handle_);
    --engine_.objectCount_;
}

void GameObject::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++layerChanges_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (inScene_) updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyPending_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // listening() reads as 0 while inactive, so a flip changes what physics sees although
    // listening_ stays the same.
    if (changed && listening_) ++listeningChanges_;
    if (changed && !now) {
        for (auto& b : behaviours_) engine_.stopRoutinesOf(*b);
    }
    // Callbacks may add or remove behaviours and children, or destroy this very object: index, not
    // iterators, and stop as soon as this object is gone.
    Handle self = handle_;
    // Runs even if this object's state did not change: refreshBehaviour compares each behaviour
    // with its own last state.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        engine_.refreshBehaviour(*behaviours_[i]);
        if (!HandleTable::resolve(self)) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // Passes the field and not the local now, because a callback above may have called
        // setActive and changed it.
        children_[i]->updateActiveInHierarchy(activeInHierarchy_);
        if (!HandleTable::resolve(self)) return;
    }
}

void GameObject::setAsLastSibling() {
    std::vector<std::unique_ptr<GameObject>>& siblings = parent_ ? parent_->children_ : engine_.roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    // Later siblings move up one place: B in [A, B, C, D] gives [A, C, D, B].
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // Read before the move, while the transform still composes with the old parent.
    Vec2 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    Vec2 worldScale = transform_.lossyScale();

    std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : engine_.roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Ownership is taken out first; erasing a slot that still held the pointer would destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    setParentLink(newParent);
    (newParent ? newParent->children_ : engine_.roots_).push_back(std::move(self));

    if (keepWorldPose) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        Vec2 ps = newParent ? newParent->transform().lossyScale() : Vec2{1, 1};
        // World scale 2 under a parent scaled 4 becomes local 0.5; an axis the parent scales to 0
        // gets 1 to avoid dividing by zero.
        transform_.setLocalScale({ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1});
    }
    if (inScene_) updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_.roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

GameObject* GameObject::findChild(const std::string& nameOrPath) const { return findIn(children_, nameOrPath); }

GameObject* GameObject::findIn(const std::vector<std::unique_ptr<GameObject>>& objects, const std::string& path) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& o : objects) {
        if (o->name_ != head || o->destroyPending_) continue;
        if (slash == std::string::npos) return o.get();
        // Siblings of the same name are tried in turn: for "Body/Head", a first Body without a
        // Head passes the search on to the next Body.
        if (GameObject* g = o->findChild(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::refreshListening() {
    uint8_t mask = 0;
    uint32_t stays = 0;
    size_t count = 0;
    for (auto& b : behaviours_) {
        if (!b->enabled_ || b->destroyPending_ || !b->physicsCallbacks_) continue;
        mask |= b->physicsCallbacks_;
        if (b->listensTo(kCollisionStay)) stays |= b->stayLayers_;
        if (count < kListedListeners) listeners_[count] = b.get();
        ++count;
    }
    if (mask != listening_ || stays != stayLayers_) ++listeningChanges_;
    listening_ = mask;
    stayLayers_ = stays;
    // With five listeners, three are stored and the count stops at 4, which makes
    // forEachPhysicsListener walk all behaviours.
    listenerCount_ = uint8_t(std::min(count, kListedListeners + 1));
}

Behaviour& GameObject::attach(std::unique_ptr<Behaviour> b) {
    Behaviour& ref = *b;
    // Must be set before refreshBehaviour, which reads object_. Outside the scene, created and
    // onEnable wait for Engine::enterScene.
    b->object_ = this;
    behaviours_.push_back(std::move(b));
    engine_.registerBehaviour(ref);  // learns its class's hooks
    refreshListening();
    if (inScene_) engine_.refreshBehaviour(ref);
    return ref;
}

}  // namespace cc
