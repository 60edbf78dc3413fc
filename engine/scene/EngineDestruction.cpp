// Destroying objects and behaviours.
//
// Callers may rely on:
//  - destroy() is deferred to the end of the frame (after end-of-frame routines); the object keeps
//    running until then but is already marked as going, so find() no longer returns it;
//  - destroyImmediate() runs onDisable and onDestroy now and frees the target at once;
//  - destruction stops the target's routines and scheduled calls, and every handle or Ref to it
//    reads as absent from then on; destruction queued from an onDestroy is drained the same frame.
#include <algorithm>
#include <vector>

#include "engine/scene/Engine.h"

namespace cc {

void Engine::destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.push_back(object->handle());
}

void Engine::destroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->destroyPending_) return;
    destroyBehaviourQueue_.push_back(behaviour->handle());
}

void Engine::destroyImmediate(GameObject* object) {
    if (object) destroyNow(object);
}

void Engine::destroyImmediate(Behaviour* behaviour) {
    if (behaviour && !behaviour->destroyPending_) destroyBehaviourNow(behaviour);
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent_) object->setParent(nullptr);
    object->persistent_ = true;
}

void Engine::destroyNow(GameObject* object) {
    Handle h = object->handle();
    if (object->inScene_ && object->activeInHierarchy_) {
        object->destroyPending_ = true;
        object->updateActiveInHierarchy(false);  // disabled callbacks, routines stop
    }
    if (!HandleTable::resolve(h)) return;  // a disabled callback already destroyed it
    releaseTree(*object);
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    if (it != list.end()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
    }
}

void Engine::releaseTree(GameObject& object) {
    object.destroyPending_ = true;
    for (size_t i = 0; i < object.behaviours_.size(); ++i) {
        Behaviour* b = object.behaviours_[i].get();
        stopRoutinesOf(*b);
        cancelInvoke(*b, "");
        if (b->createdDone_ && !b->destroyPending_) {
            b->destroyPending_ = true;
            b->onDestroy();
        }
        b->destroyPending_ = true;
        forgetBehaviour(*b);
    }
    if (object.listening_) ++GameObject::listeningChanges_;
    object.listening_ = 0;
    object.stayLayers_ = 0;
    object.listenerCount_ = 0;
    for (size_t i = 0; i < object.children_.size(); ++i) releaseTree(*object.children_[i]);
}

void Engine::destroyBehaviourNow(Behaviour* b) {
    GameObject& o = *b->object_;
    if (b->wasActive_) {
        b->wasActive_ = false;
        b->onDisable();
    }
    stopRoutinesOf(*b);
    cancelInvoke(*b, "");
    if (b->createdDone_) b->onDestroy();
    b->destroyPending_ = true;
    forgetBehaviour(*b);
    o.refreshListening();
    auto own = std::find_if(o.behaviours_.begin(), o.behaviours_.end(), [b](auto& p) { return p.get() == b; });
    if (own != o.behaviours_.end()) {
        std::unique_ptr<Behaviour> doomed = std::move(*own);
        o.behaviours_.erase(own);
    }
}

void Engine::flushDestroyed() {
    // Destruction can queue more destruction (onDestroy handlers); drain until quiet.
    // The queues and the batches trade places, so both keep their memory from frame to frame.
    while (!destroyQueue_.empty() || !destroyBehaviourQueue_.empty()) {
        destroyBehaviourBatch_.swap(destroyBehaviourQueue_);
        for (Handle h : destroyBehaviourBatch_)
            if (auto* b = static_cast<Behaviour*>(HandleTable::resolve(h))) destroyBehaviourNow(b);
        destroyBehaviourBatch_.clear();
        destroyBatch_.swap(destroyQueue_);
        for (Handle h : destroyBatch_)
            if (auto* o = static_cast<GameObject*>(HandleTable::resolve(h))) destroyNow(o);
        destroyBatch_.clear();
    }
}

}  // namespace cc
