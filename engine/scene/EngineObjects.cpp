// The object store: objects enter the scene here, their behaviours are registered for the frame's
// hooks, and objects are found by name, path or type.
//
// Callers may rely on:
//  - creating or instantiating an object runs its behaviours' created and enabled callbacks at once
//    (created only once the object is active in the hierarchy); start runs later, before the
//    behaviour's first fixed step or update;
//  - a behaviour becoming active and enabled runs onEnable, losing either runs onDisable;
//  - find() sees only active objects that are not being destroyed, in scene order; findPath() sees
//    inactive ones too.
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace cc {

GameObject& Engine::createObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, name);
    GameObject& ref = *obj;
    ref.setParentLink(parent);
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    enterScene(ref);
    return ref;
}

GameObject& Engine::instantiate(const std::string& templateName, GameObject* parent) {
    return loader_->instantiate(templateName, parent, nullptr, 0);
}

GameObject& Engine::instantiate(const std::string& templateName, Vec2 position, float rotation, GameObject* parent) {
    return loader_->instantiate(templateName, parent, &position, rotation);
}

GameObject& Engine::instantiateDocument(const std::string& label, const nlohmann::json& doc, Vec2 position,
                                        float rotation, GameObject* parent) {
    return loader_->instantiateDocument(label, doc, parent, &position, rotation);
}

void Engine::enterScene(GameObject& root) {
    // Mark the whole tree first so that callbacks see a complete tree, then run them.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->inScene_ = true;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    root.updateActiveInHierarchy(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

void Engine::adoptRoot(std::unique_ptr<GameObject> root) {
    root->setParentLink(nullptr);
    roots_.push_back(std::move(root));
}

void Engine::adoptChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->setParentLink(&parent);
    parent.children_.push_back(std::move(child));
}

void Engine::registerBehaviour(Behaviour& b) {
    if (b.handle_.generation == 0) b.handle_ = HandleTable::acquire(&b);
    if (!b.type_) types_.attachEntry(b);
    b.serial_ = nextSerial_++;
    for (size_t i = 0; i < hookLists_.size(); ++i)
        if (b.runsIn(kFrameHooks[i])) {
            hookLists_[i].push_back(&b);
            hookListsDirty_ = true;
        }
}

void Engine::forgetBehaviour(Behaviour& b) {
    for (size_t i = 0; i < hookLists_.size(); ++i)
        if (b.runsIn(kFrameHooks[i])) std::erase(hookLists_[i], &b);
}

void Engine::refreshBehaviour(Behaviour& b) {
    GameObject& o = *b.object_;
    if (!o.inScene_ || b.destroyPending_) return;
    if (o.activeInHierarchy_ && !b.createdDone_) {
        // created runs the first time the object is active, as a freshly placed object wakes up.
        b.createdDone_ = true;
        Handle self = b.handle_;
        b.created();
        if (!HandleTable::resolve(self) || !b.object_->activeInHierarchy_ || b.destroyPending_) return;
    }
    bool effective = b.enabled_ && o.activeInHierarchy_ && b.createdDone_;
    if (effective == b.wasActive_) return;
    b.wasActive_ = effective;
    if (effective) {
        if (!b.started_) pendingStart_.push_back(b.handle_);
        b.onEnable();
    } else {
        b.onDisable();
    }
}

namespace {
GameObject* findActive(const std::vector<std::unique_ptr<GameObject>>& objects, const std::string& name) {
    for (auto& o : objects) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* found = findActive(o->children(), name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* Engine::find(const std::string& name) const { return findActive(roots_, name); }

GameObject* Engine::findPath(const std::string& path) const { return GameObject::findIn(roots_, path); }

}  // namespace cc
