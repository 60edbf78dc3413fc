#pragma once
// A replay drawn on a scene: the round's scene is loaded as it was when the round began, each body
// the replay names is matched to the body of that name in the scene (the k-th body of a name to the
// k-th, in the world's order), taken out of the simulation, and placed at each step where the
// replay says it was. Nothing is simulated: the picture is the record's.
//
//   ReplayStage stage(engine, record);      // after the round's scene is loaded
//   stage.show(frames.at(step));            // before drawing the frame of `step`
//
// A body the replay names that the scene has not got (something made during the round that the
// scene does not start with) is not drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/replay/ReplayFrame.h"
#include "engine/services/replay/ReplayRecord.h"

namespace cc {

class Engine;
class GameObject;

class ReplayStage {
public:
    /// Matches the record's bodies to the moving bodies of the loaded scene and freezes them.
    ReplayStage(Engine& engine, const ReplayRecord& record);

    /// Places every matched body where `frame` has it (a body under another after it).
    void show(const ReplayFrame& frame);
    /// The object of the record's body `id`; nullptr when the scene has none for it.
    GameObject* objectOf(uint32_t id) const { return id < objects_.size() ? objects_[id] : nullptr; }
    size_t matchedBodies() const { return matched_; }

private:
    void match(Engine& engine, const std::vector<std::string>& names);
    void orderParentsFirst();

    std::vector<GameObject*> objects_;  // by body id
    std::vector<uint32_t> order_;       // matched ids, parents before their children
    std::vector<const BodyPose*> poseOf_;
    size_t matched_ = 0;
};

}  // namespace cc
