#pragma once
// The physics world of an engine: one Box2D world stepped once per fixed step, after every
// behaviour's fixedUpdate. Added to the engine on first use (PhysicsWorld::of).
//
// One fixed step, in this order:
//   1. what waits is built: new or changed colliders, joints whose bodies now exist, mass;
//      layer changes of objects and of the collision matrix refilter their contacts, and so does
//      a change of who hears a collider's trigger contacts (trigger pairs nobody hears are not made);
//   2. transforms moved by game code teleport their bodies;
//   3. Box2D steps (8 velocity and 3 position iterations); contact starts are recorded with the
//      relative velocity from before the solver;
//   4. every moving body writes its pose to its transform (parents before children);
//   5. joints whose reaction force exceeds their break force are taken out;
//   6. callbacks: collision enter, collision stay, trigger stay, trigger exit, joint break.
// A callback may destroy objects, switch bodies, change layers or joints: records whose objects
// are gone are skipped, and everything else it changes is seen by the next callback and step.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

class b2Body;
class b2Joint;
class b2World;

namespace cc {

class CallbackDispatch;
class Collider;
class ContactTracker;
class Engine;
class Joint;
class Rigidbody;

/// Cumulative timings for --profile: the time inside Box2D's step apart from ours.
struct PhysicsProfile {
    uint64_t steps = 0;
    double box2dSeconds = 0;     // b2World::Step
    double wrapperSeconds = 0;   // builds, teleports, transform write-back, break checks
    double dispatchSeconds = 0;  // delivering callbacks (includes the game code they run)
    uint64_t contacts = 0;       // touching Box2D contacts summed over the steps
    // The last step alone, for per-step percentiles.
    double lastBox2dSeconds = 0, lastWrapperSeconds = 0, lastDispatchSeconds = 0;
};

class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The engine's world, made on first use.
    static PhysicsWorld& of(Engine& engine);

    void fixedStep(float dt) override;
    void frameBegin() override;
    void sceneUnloading() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    std::optional<RaycastHit> linecast(Vec2 a, Vec2 b, LayerMask mask = kAllLayers);
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);

    /// Fraction of a fixed step that scaled time has run past the last step: draw bodies at
    /// lerp(previous, current, alpha).
    float interpolationAlpha() const;
    /// Length of the last step (reaction forces are measured over it).
    float lastStepDelta() const { return lastDt_; }

    const PhysicsProfile& profile() const { return profile_; }
    void resetProfile() { profile_ = {}; }

    /// Builds what waits (colliders, joints, mass). Steps and casts do this themselves.
    void flushPending();

    Engine& engine() const { return engine_; }
    /// Every body in the world, parents before children (for readers such as the replay recorder).
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }

private:
    friend class Rigidbody;
    friend class Collider;
    friend class Joint;
    friend std::string physicsStateHash(PhysicsWorld& world);

    /// The Box2D world itself: for the physics behaviours only, never handed to game code.
    b2World& box2d() { return *world_; }

    // Registration by the physics behaviours.
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void markPending(Collider& c);
    void markPending(Joint& j);
    void markMassDirty(Rigidbody& rb);
    void removeCollider(Collider& c, bool keepPairs);
    void unbuildJoint(Joint& j);
    void detachCollidersOf(Rigidbody& rb);
    void detachJointsOf(b2Body* body);
    /// Runs `op` (which takes things out of the simulation) and then delivers the trigger exits it caused.
    void removing(const std::function<void()>& op);
    /// Runs `op` (a rebuild or retype) so that contacts it drops are kept if Box2D finds them again.
    void keepingPairs(const std::function<void()>& op);

    bool buildCollider(Collider& c);
    bool buildJoint(Joint& j);
    Rigidbody* ownerBodyOf(Collider& c) const;
    /// A list for a body to gather its colliders in when it comes back into the simulation.
    std::vector<Collider*>& colliderScratch() { return returning_; }
    template <class T>
    static void listAdd(std::vector<T*>& list, T& item);
    template <class T>
    static void listRemove(std::vector<T*>& list, T& item);
    void teleportIfMoved(Rigidbody& rb);
    void syncColliders();
    /// Layer, matrix or listener changes: the colliders they touch are filtered again.
    void refilterColliders(bool matrixMoved);
    void syncBeforeStep();
    void writeBackAfterStep();
    void checkBreaks(float dt);
    static bool overBreakLimits(const Joint& j, float invDt);
    static bool tornWeld(b2Joint& joint);
    /// Bodies whose state a step left not finite are stopped (said once per world).
    void stopRunawayBodies();
    void stopRunaway(Rigidbody& rb);
    void sortBodiesByDepth();

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<CallbackDispatch> dispatch_;
    b2Body* ground_ = nullptr;

    std::vector<Rigidbody*> bodies_;      // every body in the world, parents first
    std::vector<Collider*> colliders_;    // every collider with fixtures
    std::vector<Collider*> staticColliders_;  // those on a static body of their own, watched for moves
    std::vector<Joint*> joints_;          // every joint built in Box2D
    std::vector<Collider*> pendingColliders_;
    std::vector<Joint*> pendingJoints_;
    std::vector<Rigidbody*> massDirty_;
    std::vector<Handle> brokenJoints_;
    std::vector<b2Body*> refilteredBodies_;
    // Kept between frames so that taking things out of the simulation and putting them back reuses
    // memory: the lists a flush works through and the colliders of a body being detached.
    std::vector<Collider*> flushingColliders_;
    std::vector<Joint*> flushingJoints_;
    std::vector<Collider*> detaching_;
    std::vector<Collider*> returning_;
    size_t removalDepth_ = 0;  // nesting of removing(): an exit callback may take more things out
    bool depthDirty_ = false;
    uint64_t seenMatrixVersion_ = 0;
    uint64_t seenLayerChanges_ = 0;      // GameObject::layerChanges() when colliders were last refiltered
    uint64_t seenListeningChanges_ = 0;  // and GameObject::listeningChanges()
    uint64_t stepCount_ = 0;
    float lastDt_ = 0.02f;
    bool suppressCallbacks_ = false;
    bool runawayReported_ = false;
    PhysicsProfile profile_;
};

}  // namespace cc
