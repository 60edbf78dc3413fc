#pragma once
// A replay drawn on a scene: the round's scene is loaded as it was when the round was launched,
// each body of the replay's frame at that step is matched to the body of that name in the scene
// (the k-th body of a name in the frame to the k-th in the world's order), taken out of the
// simulation, and placed at each step where the replay says it was. Nothing is simulated: the
// picture is the record's.
//
//   ReplayStage stage(engine, record, frames.at(launchStep));   // after the round's scene is set up
//   stage.show(frames.at(step));                                 // before drawing the frame of `step`
//
// A body the replay has at other steps only (the figure a vehicle replaced before the launch,
// something made during the round) is not drawn.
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
    /// Matches the bodies of `start` to the moving bodies of the loaded scene and freezes them.
    ReplayStage(Engine& engine, const ReplayRecord& record, const ReplayFrame& start);

    /// Places every matched body where `frame` has it (a body under another after it).
    void show(const ReplayFrame& frame);

private:
    void match(Engine& engine, const std::vector<std::string>& names, const ReplayFrame& start);
    void orderParentsFirst();

    std::vector<GameObject*> objects_;  // by body id
    std::vector<uint32_t> order_;       // matched ids, parents before their children
    std::vector<const BodyPose*> poseOf_;
};

}  // namespace cc
