#pragma once
// Records a round as it is played: after every fixed step (it joins the engine after the physics
// world, so it sees each step's result) the pose of every body that is not static and whose object
// is active (drawn; a body out of the simulation is recorded where its transform is), how the
// sprites riding on those bodies look, and the time scale, into a ReplayRecord (see ReplayRecord.h
// for what it holds).
//
// It only reads: it never changes a body, a transform or the random source, so a recorded round
// plays exactly as an unrecorded one. A body whose transform has not changed since the last step
// (asleep, or waiting out of the simulation) costs a comparison and no bytes. Its buffers are reserved by begin() and grow in blocks of
// several megabytes, so a recorded step allocates nothing; only a body never seen before adds its
// name and its sprites to the record.
//
// After every frame's late update (once the cameras have moved) it notes the view the main camera
// draws, for each step recorded in that frame: the view that showed the step's result.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"
#include "engine/services/replay/ReplayFrame.h"
#include "engine/services/replay/ReplayRecord.h"
#include "engine/services/replay/ReplayStepCodec.h"

namespace cc {

class Engine;
class GameObject;
class Rigidbody;
class SpriteRenderer;

class ReplayRecorder : public EngineSystem {
public:
    explicit ReplayRecorder(Engine& engine);

    /// Starts a new record, dropping what was recorded before; a keyframe every second of steps.
    void begin();
    /// Stops recording; the record keeps what it has.
    void stop() { recording_ = false; }
    bool recording() const { return recording_; }
    void fixedStep(float dt) override;
    void lateFrame() override;
    /// Notes a moment of the round at the step being recorded; nothing while not recording.
    void mark(ReplayMarkKind kind, int32_t value = 0);

    /// The record so far: header.steps and the step stream are up to date; the caller fills in the
    /// rest of the header, the inputs and roundEnd.
    ReplayRecord& record() { return record_; }
    const ReplayRecord& record() const { return record_; }

private:
    /// The id of `body`, the `index`th moving body of this step.
    uint32_t idOf(const Rigidbody& body, size_t index);
    /// The step's moving bodies; those that may have moved since the last step go into the hints,
    /// and those whose looks are to be read into lookBodies_.
    void noteBodies(ReplayFrame& frame, const ReplayFrame& previous, bool keyframe);
    BodyPose poseOf(const Rigidbody& body, uint32_t id);
    void reserveRoomForStep(size_t bodies);
    /// Gives the sprites riding on a body seen for the first time their look ids.
    void addLooks(const Rigidbody& body, uint32_t id);
    /// The looks of `frame`: the step before's, with those of lookBodies_ read afresh; the ones
    /// that changed go into the hints.
    void noteLooks(ReplayFrame& frame, const ReplayFrame& previous);

    Engine& engine_;
    ReplayRecord record_;
    bool recording_ = false;
    std::vector<std::pair<uint64_t, uint32_t>> ids_;  // body handle -> body id, sorted by handle
    /// What a step noted of each body it recorded, in the same order as its frame's bodies.
    struct SeenBody {
        uint64_t key = 0;                    // the body's handle
        uint64_t version = 0;                // its transform's version (which counts parents' changes too)
        const GameObject* parent = nullptr;  // its object's parent
        bool operator==(const SeenBody&) const = default;
    };

    struct LookRange {
        uint32_t first = 0, count = 0;  // the body's look ids
    };
    struct LookSprite {
        Handle handle;  // resolves while the sprite lives
        const SpriteRenderer* sprite = nullptr;
    };
    std::vector<LookRange> bodyLooks_;     // by body id
    std::vector<LookSprite> lookSprites_;  // by look id
    replay_steps::StepHints hints_;        // what this step may have changed
    std::vector<uint32_t> lookBodies_;     // places in the step of the bodies whose looks are read

    std::vector<SeenBody> seen_, previousSeen_;  // this step's bodies and the last step's
    ReplayFrame frames_[2];
    int current_ = 0;
    size_t viewsNoted_ = 0;  // steps whose camera view a frame has noted
};

}  // namespace cc
