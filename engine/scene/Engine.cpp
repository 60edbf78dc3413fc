#include "engine/scene/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/scene/Log.h"
#include "engine/scene/SceneLoader.h"

namespace cc {

namespace {
Engine* currentEngine = nullptr;

double microsecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

Engine::Engine(std::string contentDir)
    : contentDir_(std::move(contentDir)), previous_(currentEngine), loader_(std::make_unique<SceneLoader>(*this)) {
    currentEngine = this;
    // What a round keeps starting and queueing is set aside now, so its frames do not allocate.
    Routine::reserveFrames();
    HandleTable::reserve(8192);
    routines_.reserve(256);
    invokes_.reserve(64);
    messageBatch_.reserve(16);
    destroyQueue_.reserve(64);
    destroyBehaviourQueue_.reserve(16);
    pendingStart_.reserve(256);
    startBatch_.reserve(256);
    startDue_.reserve(256);
    iteration_.reserve(256);
    for (auto& list : hookLists_) list.reserve(256);
}

Engine::~Engine() {
    // The scene goes before the systems it uses (physics bodies leave the world first).
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading();
    while (!roots_.empty()) destroyNow(roots_.back().get());
    for (auto& r : routines_)
        if (r.coroutine) r.coroutine.destroy();
    routines_.clear();
    systems_.clear();
    currentEngine = previous_;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine exists");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, name);
    GameObject& ref = *obj;
    ref.parent_ = parent;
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
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
}

void Engine::adoptChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->parent_ = &parent;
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
    object.listening_ = 0;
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
    while (!destroyQueue_.empty() || !destroyBehaviourQueue_.empty()) {
        std::vector<Handle> behaviours;
        behaviours.swap(destroyBehaviourQueue_);
        for (Handle h : behaviours)
            if (auto* b = static_cast<Behaviour*>(HandleTable::resolve(h))) destroyBehaviourNow(b);
        std::vector<Handle> objects;
        objects.swap(destroyQueue_);
        for (Handle h : objects)
            if (auto* o = static_cast<GameObject*>(HandleTable::resolve(h))) destroyNow(o);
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

GameObject* Engine::findPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name_ != head || r->destroyPending_) continue;
        if (slash == std::string::npos) return r.get();
        if (GameObject* g = r->findChild(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

void Engine::loadSceneNow(const std::string& name) {
    unloadScene();
    sceneName_ = name;
    loader_->loadScene(name);
}

void Engine::unloadScene() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading();
    for (size_t i = roots_.size(); i-- > 0;) {
        if (i >= roots_.size()) continue;
        if (!roots_[i]->persistent_) destroyNow(roots_[i].get());
    }
    flushDestroyed();
    pendingStart_.clear();
}

// ---------------------------------------------------------------- messages

void Engine::postMessage(const std::string& objectName, const std::string& op, const std::string& text) {
    std::lock_guard<std::mutex> lock(messagesMutex_);
    messages_.push_back({objectName, op, text});
}

int Engine::sendMessage(GameObject& object, const std::string& op, const HandlerArg& arg) {
    int ran = 0;
    Handle h = object.handle();
    for (size_t i = 0; i < object.behaviours_.size() && HandleTable::resolve(h); ++i) {
        Behaviour& b = *object.behaviours_[i];
        if (b.destroyPending_ || !b.hasHandler(op)) continue;
        if (b.callHandler(op, arg)) ++ran;
    }
    return ran;
}

void Engine::deliverMessages() {
    {
        std::lock_guard<std::mutex> lock(messagesMutex_);
        if (messages_.empty()) return;
        messageBatch_.assign(std::make_move_iterator(messages_.begin()), std::make_move_iterator(messages_.end()));
        messages_.clear();
    }
    // Messages a handler posts wait in messages_ for the next frame.
    for (auto& m : messageBatch_) {
        GameObject* o = find(m.object);
        if (!o) {
            logWarning("message " + m.op + " for unknown object " + m.object + " ignored");
            continue;
        }
        if (sendMessage(*o, m.op, HandlerArg(std::move(m.text))) == 0)
            logWarning("object " + m.object + " has no handler " + m.op + "; message ignored");
    }
    messageBatch_.clear();
}

// ---------------------------------------------------------------- frame

void Engine::frame(double realDelta) {
    float real = float(std::min<double>(std::max(realDelta, 0.0), Time::kMaximumDeltaTime));
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.timeScale;
    time_.realtime += real;
    ++time_.frameCount;

    // Systems are walked by index throughout: a service may start on first use (the first sound
    // player, tween or animation file) from inside any phase, growing the list.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frameBegin();
    deliverMessages();
    runStarts();
    runFixedSteps();

    time_.time += time_.deltaTime;
    runStarts();
    runBehaviours(&Behaviour::update, kUpdate);
    resumeRoutines(false, false);
    runInvokes();
    runBehaviours(&Behaviour::lateUpdate, kLateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->lateFrame();

    auto renderStart = std::chrono::steady_clock::now();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->render();
    phaseTimes_.renderUs = microsecondsSince(renderStart);

    resumeRoutines(false, true);
    compactRoutines();
    flushDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frameEnd();
    input_.endFrame();
    if (!pendingScene_.empty()) {
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(next);
    }
}

void Engine::runFixedSteps() {
    float step = time_.fixedDeltaTime();
    fixedAccumulator_ += time_.deltaTime;
    int maxSteps = int(Time::kMaximumDeltaTime / step) + 1;
    float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    phaseTimes_.fixedSystemsUs = 0;
    phaseTimes_.fixedSteps = 0;
    for (int n = 0; fixedAccumulator_ >= step && n < maxSteps; ++n) {
        fixedAccumulator_ -= step;
        ++time_.fixedStepCount;
        ++phaseTimes_.fixedSteps;
        time_.deltaTime = step;
        runBehaviours(&Behaviour::fixedUpdate, kFixedUpdate);
        auto systemsStart = std::chrono::steady_clock::now();
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->fixedStep(step);
        phaseTimes_.fixedSystemsUs += microsecondsSince(systemsStart);
        resumeRoutines(true, false);
    }
    if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;  // steps were capped; drop the backlog
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

void Engine::sortHookListsIfNeeded() {
    if (!hookListsDirty_) return;
    // Serials are unique, so a plain sort is stable here and needs no temporary buffer.
    for (auto& list : hookLists_)
        std::sort(list.begin(), list.end(), [](const Behaviour* a, const Behaviour* b) {
            int oa = a->type_ ? a->type_->executionOrder : 0, ob = b->type_ ? b->type_->executionOrder : 0;
            return oa != ob ? oa < ob : a->serial_ < b->serial_;
        });
    hookListsDirty_ = false;
}

void Engine::runStarts() {
    // Behaviours that are not active and enabled are dropped here; enabling them queues them again.
    // The two buffers are members so that a start mid-round does not allocate.
    while (!pendingStart_.empty()) {
        startBatch_.swap(pendingStart_);
        pendingStart_.clear();
        startDue_.clear();
        for (Handle h : startBatch_)
            if (auto* b = static_cast<Behaviour*>(HandleTable::resolve(h))) startDue_.push_back(b);
        std::sort(startDue_.begin(), startDue_.end(), [](const Behaviour* a, const Behaviour* b) {
            int oa = a->type_ ? a->type_->executionOrder : 0, ob = b->type_ ? b->type_->executionOrder : 0;
            return oa != ob ? oa < ob : a->serial_ < b->serial_;
        });
        startBatch_.clear();
        for (Behaviour* b : startDue_) startBatch_.push_back(b->handle_);
        for (Handle h : startBatch_) {
            auto* b = static_cast<Behaviour*>(HandleTable::resolve(h));
            if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->start();
        }
    }
}

void Engine::runBehaviours(void (Behaviour::*hook)(), FrameHook which) {
    sortHookListsIfNeeded();
    iteration_.clear();
    const std::vector<Behaviour*>& list = hookLists_[which == kFixedUpdate ? 0 : which == kUpdate ? 1 : 2];
    for (Behaviour* b : list)
        if (b->started_ && b->wasActive_) iteration_.push_back(b->handle_);
    for (size_t i = 0; i < iteration_.size(); ++i) {
        auto* b = static_cast<Behaviour*>(HandleTable::resolve(iteration_[i]));
        if (b && b->wasActive_ && !b->destroyPending_) (b->*hook)();
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::startRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    uint64_t id = nextRoutineId_++;
    routines_.push_back({id, owner.handle(), h, time_.frameCount, false, false});
    resume(routines_.size() - 1);
    return {id};
}

void Engine::resume(size_t index) {
    routines_[index].running = true;
    Routine::Handle h = routines_[index].coroutine;
    bool inFixed = time_.inFixedStep;
    h.resume();
    // The vector may have grown while the routine ran; find the entry again by position.
    RoutineEntry& r = routines_[index];
    r.running = false;
    r.waitFrame = inFixed ? time_.fixedStepCount : time_.frameCount;
    if (h.done() || r.stopped) {
        h.destroy();
        r.coroutine = {};
        r.stopped = true;
    }
}

void Engine::stopRoutine(RoutineHandle handle) {
    for (auto& r : routines_) {
        if (r.id != handle.id || r.stopped) continue;
        r.stopped = true;
        if (!r.running && r.coroutine) {
            r.coroutine.destroy();
            r.coroutine = {};
        }
    }
}

void Engine::stopRoutinesOf(const Behaviour& owner) {
    for (auto& r : routines_) {
        if (r.stopped || !(r.owner == owner.handle())) continue;
        r.stopped = true;
        if (!r.running && r.coroutine) {
            r.coroutine.destroy();
            r.coroutine = {};
        }
    }
}

bool Engine::isRunning(RoutineHandle handle) const {
    for (auto& r : routines_)
        if (r.id == handle.id) return !r.stopped;
    return false;
}

bool Engine::routineDue(const RoutineEntry& r, bool fixedPhase, bool endOfFramePhase) const {
    const WaitState& w = r.coroutine.promise().wait;
    if (endOfFramePhase) return w.kind == WaitKind::EndOfFrame;
    if (fixedPhase) return w.kind == WaitKind::FixedStep && r.waitFrame < time_.fixedStepCount;
    if (r.waitFrame >= time_.frameCount) return false;  // a wait begun this frame ends next frame at the earliest
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return time_.time >= w.until;
        case WaitKind::RealSeconds: return time_.realtime >= w.until - 1e-9;
        case WaitKind::Until: return w.condition && w.condition();
        default: return false;
    }
}

void Engine::resumeRoutines(bool fixedPhase, bool endOfFramePhase) {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || !r.coroutine) continue;
        if (!routineDue(r, fixedPhase, endOfFramePhase)) continue;
        resume(i);
    }
}

void Engine::compactRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return r.stopped; }),
                    routines_.end());
}

// ---------------------------------------------------------------- scheduled calls

void Engine::invoke(Behaviour& owner, const std::string& handler, float delay) {
    if (!owner.hasHandler(handler))
        throw std::logic_error(owner.typeName() + " has no handler named " + handler + " to schedule");
    invokes_.push_back({owner.handle(), handler, time_.time + delay});
}

void Engine::cancelInvoke(const Behaviour& owner, const std::string& handler) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        return e.owner == owner.handle() && (handler.empty() || e.handler == handler);
    });
}

bool Engine::isInvoking(const Behaviour& owner, const std::string& handler) const {
    for (auto& e : invokes_)
        if (e.owner == owner.handle() && (handler.empty() || e.handler == handler)) return true;
    return false;
}

void Engine::runInvokes() {
    for (size_t i = 0; i < invokes_.size();) {
        if (time_.time < invokes_[i].at) {
            ++i;
            continue;
        }
        InvokeEntry e = std::move(invokes_[i]);
        invokes_.erase(invokes_.begin() + long(i));
        auto* b = static_cast<Behaviour*>(HandleTable::resolve(e.owner));
        if (b && b->gameObject().activeInHierarchy()) b->callHandler(e.handler);
    }
}

}  // namespace cc
