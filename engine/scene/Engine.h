#pragma once
// The engine: the objects of the scene, the frame loop, time, routines, scheduled calls, messages
// and the systems (physics, rendering, ...). Its implementation is split by concern, one file each
// (EngineObjects, EngineDestruction, EngineSceneLoad, EngineMessages, EngineFrame, RoutineScheduler,
// EngineScheduledCalls), each opening with what callers may rely on.
//
// One frame, in this order:
//   1. input is read (by the app, before frame());
//   2. messages posted by the host are delivered to their objects;
//   3. fixed steps: scaled time accumulates; for each whole fixed step: every behaviour's
//      fixedUpdate, the systems' fixedStep (physics and its callbacks), routines waiting for it;
//   4. every behaviour's update; routines due this frame; scheduled calls; lateUpdate;
//   5. render;
//   6. routines waiting for the end of the frame; destroyed objects go; a requested scene loads.
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Random.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

class Input;
class SceneLoader;
class SettingsStore;
class AchievementService;

class Engine {
public:
    explicit Engine(std::string contentDir = CRASHCOURSE_CONTENT_DIR);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process (the most recently constructed one still alive).
    static Engine& current();
    static bool exists();

    TypeRegistry& types() { return types_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    /// The frame's keys and pointer: a system of its own, defined with it in engine/input/.
    Input& input();
    const std::string& contentDir() const { return contentDir_; }
    bool headless() const { return headless_; }
    void setHeadless(bool h) { headless_ = h; }

    /// The store of saved progress; set by the app (tests may leave it empty).
    SettingsStore* settings() const { return settings_; }
    void setSettings(SettingsStore* s) { settings_ = s; }
    /// The game service's achievements; set by the app (tests may leave it empty).
    AchievementService* achievements() const { return achievements_; }
    void setAchievements(AchievementService* a) { achievements_ = a; }

    // ---- objects ----
    /// A new empty object in the scene (under `parent`, or a root).
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    /// Instantiates a template by resource name ("effects/Dust"); its behaviours' created and
    /// enabled callbacks run at once. Throws LoadError for a missing or broken template.
    GameObject& instantiate(const std::string& templateName, GameObject* parent = nullptr);
    GameObject& instantiate(const std::string& templateName, Vec2 position, float rotation, GameObject* parent = nullptr);
    GameObject& instantiate(const TemplateRef& t, Vec2 position, float rotation, GameObject* parent = nullptr) {
        return instantiate(t.name, position, rotation, parent);
    }
    /// Instantiates a template made in memory ({"root": OBJECT}, as a template file holds it).
    GameObject& instantiateDocument(const std::string& label, const nlohmann::json& doc, Vec2 position, float rotation,
                                    GameObject* parent = nullptr);
    /// Destroys the object (and its children) at the end of the frame.
    void destroy(GameObject* object);
    /// Destroys a behaviour at the end of the frame.
    void destroy(Behaviour* behaviour);
    /// Destroys the object now: disabled, destroyed callbacks, then gone.
    void destroyImmediate(GameObject* object);
    /// Destroys a behaviour now: disabled and destroyed callbacks, then gone, so references to it
    /// read as absent at once (physics removes a broken joint this way).
    void destroyImmediate(Behaviour* behaviour);
    /// Keeps a root object alive across scene loads.
    void dontDestroyOnLoad(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// The first active object with this name anywhere in the scene, or nullptr.
    GameObject* find(const std::string& name) const;
    /// An object by path from a root ("Canvas/HUD/Score"), active or not.
    GameObject* findPath(const std::string& path) const;
    /// The first behaviour of type T on an active object, in scene order.
    template <class T>
    T* findFirst() const {
        for (auto& r : roots_)
            if (T* t = r->getBehaviourInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> all;
        collectAll(all);
        return all;
    }
    /// Appends what findAll returns to `out`, which keeps its memory from one frame to the next.
    template <class T>
    void collectAll(std::vector<T*>& out) const {
        for (auto& r : roots_) r->collectInChildren(out, false);
    }

    // ---- scenes ----
    /// Replaces the current scene by content/scenes/NAME.json at the end of this frame.
    void loadScene(const std::string& name);
    /// Replaces the current scene now (start-up and tests). Throws LoadError.
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // ---- messages and calls by name ----
    /// Queues "deliver operation `op` with `text` to the object named `objectName`" for the next
    /// frame's message step. Safe to call from any thread.
    void postMessage(std::string_view objectName, std::string_view op, std::string_view text);
    /// Calls handler `op` on every behaviour of the object that has it, now. Returns how many ran.
    int sendMessage(GameObject& object, const std::string& op, const HandlerArg& arg = {});

    // ---- frame ----
    /// Runs one frame of `realDelta` seconds of real time.
    void frame(double realDelta);
    /// Time spent rendering the last frame.
    struct PhaseTimes {
        double renderUs = 0;
    };
    const PhaseTimes& lastPhaseTimes() const { return phaseTimes_; }
    /// How far scaled time has run into the next fixed step, 0..1 (renderers interpolate with it).
    double fixedStepFraction() const { return fixedAccumulator_ / time_.fixedDeltaTime(); }
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // ---- systems ----
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        size_t slot = systemSlot<T>();
        if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
        systemsBySlot_[slot] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    /// The engine's system of class T, or nullptr; a lookup by index, cheap enough for every frame.
    template <class T>
    T* system() const {
        size_t slot = systemSlot<T>();
        return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
    }
    template <class T>
    T& systemOrAdd() {
        if (T* s = system<T>()) return *s;
        return addSystem<T>();
    }

    // ---- used by Behaviour and GameObject ----
    RoutineHandle startRoutine(Behaviour& owner, Routine routine) {
        return routines_.start(owner.handle(), std::move(routine));
    }
    void stopRoutine(RoutineHandle handle) { routines_.stop(handle); }
    void stopRoutinesOf(const Behaviour& owner) { routines_.stopOwnedBy(owner.handle()); }
    bool isRunning(RoutineHandle handle) const { return routines_.isRunning(handle); }
    void invoke(Behaviour& owner, const std::string& handler, float delay);
    void cancelInvoke(const Behaviour& owner, const std::string& handler);
    bool isInvoking(const Behaviour& owner, const std::string& handler) const;
    void registerBehaviour(Behaviour& b);
    void refreshBehaviour(Behaviour& b);
    /// Makes a freshly built tree part of the scene: created/enabled callbacks run now.
    void enterScene(GameObject& root);
    SceneLoader& loader() { return *loader_; }
    /// Takes ownership of a tree built outside the scene (the loader's), not yet entered.
    void adoptRoot(std::unique_ptr<GameObject> root);
    void adoptChild(GameObject& parent, std::unique_ptr<GameObject> child);
    /// Forgets the behaviours of a tree that never entered the scene (a load that failed).
    void discardDetached(GameObject& root) { releaseTree(root); }

private:
    friend class GameObject;

    // ---- lifetime (Engine.cpp) ----
    std::string contentDir_;
    bool headless_ = true;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
    TypeRegistry types_;
    Time time_;
    Random random_;
    SettingsStore* settings_ = nullptr;
    AchievementService* achievements_ = nullptr;

    // ---- the object store (EngineObjects.cpp) ----
    void forgetBehaviour(Behaviour& b);
    // Objects alive. The roots have room for all of them, so an object taken out of its parent
    // during a round (a pooled effect set loose, a wheel breaking off) finds its place ready.
    size_t objectCount_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
    uint64_t nextSerial_ = 1;

    // ---- destruction (EngineDestruction.cpp) ----
    void flushDestroyed();
    void destroyNow(GameObject* object);
    void destroyBehaviourNow(Behaviour* b);
    void releaseTree(GameObject& object);
    std::vector<Handle> destroyQueue_;
    std::vector<Handle> destroyBehaviourQueue_;
    std::vector<Handle> destroyBatch_, destroyBehaviourBatch_;  // the queues while they are drained

    // ---- scene loading (EngineSceneLoad.cpp) ----
    void unloadScene();
    std::unique_ptr<SceneLoader> loader_;
    std::string sceneName_;
    std::string pendingScene_;

    // ---- messages (EngineMessages.cpp) ----
    struct Message {
        std::string object, op;
        HandlerArg text = std::string();  // the text, kept as the handlers' argument so it is never copied
    };
    void prepareMessageSlots();
    void deliverMessages();
    std::mutex messagesMutex_;
    // The messages waiting for the next message step are the first messageCount_ slots. Slots are
    // kept, with the memory of their texts, from one frame to the next: posting costs no allocation
    // once a message of that length has been posted into the slot.
    std::vector<Message> messages_;
    size_t messageCount_ = 0;
    std::vector<Message> messageBatch_;  // the frame's messages while they are delivered

    // ---- the frame (EngineFrame.cpp) ----
    void runFixedSteps();
    void runStarts();
    void runBehaviours(void (Behaviour::*hook)(), FrameHook which);
    void sortHookListsIfNeeded();
    // For fixedUpdate, update and lateUpdate: the live behaviours whose class overrides that hook,
    // sorted by (execution order, serial). A behaviour without any of them is in none.
    static constexpr FrameHook kFrameHooks[3] = {kFixedUpdate, kUpdate, kLateUpdate};
    std::array<std::vector<Behaviour*>, 3> hookLists_;
    bool hookListsDirty_ = false;
    std::vector<Handle> iteration_;       // reused snapshot for one phase
    std::vector<Handle> pendingStart_;
    std::vector<Handle> startBatch_;
    std::vector<Behaviour*> startDue_;
    double fixedAccumulator_ = 0;
    PhaseTimes phaseTimes_;

    // ---- routines (RoutineScheduler.cpp) ----
    RoutineScheduler routines_{time_};

    // ---- scheduled calls (EngineScheduledCalls.cpp) ----
    struct InvokeEntry {
        Handle owner;
        std::string handler;
        double at;
    };
    void runInvokes();
    std::vector<InvokeEntry> invokes_;

    // ---- systems ----
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemsBySlot_;  // indexed by systemSlot<T>()
    /// A number for each system class, given the first time the class is asked for.
    template <class T>
    static size_t systemSlot() {
        static const size_t slot = nextSystemSlot_++;
        return slot;
    }
    static inline std::atomic<size_t> nextSystemSlot_{0};
};

}  // namespace cc
