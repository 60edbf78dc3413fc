#pragma once
// Shows a replay in a scene that holds the same objects as the recorded round (the round scene on
// the same map and vehicle): every body the record holds at a step is placed where the record says,
// from the record alone. It never steps the simulation; the caller keeps it from running (a time
// scale of 0), so what is drawn is what was recorded on whichever build recorded it.
//
// A recorded body is matched to a body of the scene, step by step, by its object's name and its
// place among the bodies of that name in the step (the second "Wheel" of the step is the scene's
// second "Wheel"), so a figure the round put back on its vehicle, under new bodies, is still drawn
// by the scene's figure, and so is the one the round kept when it had two for a step. Bodies are
// placed parents first, so a body under another lands where it was recorded; the sprites riding on
// each (BodySprites.h) take the tint and the shown state the record has for them. A body of the
// scene that the step does not have is put away (its object inactive), and one it has is brought
// out, so what came into the round or left it during play comes and goes as it did.
//
// The one way a record is posed on a scene: the viewer shows it through a puppet, and clips are
// drawn through the viewer.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/services/replay/ReplayFrames.h"

namespace cc {

class Engine;
class GameObject;
class Rigidbody;
class SpriteRenderer;

class ReplayPuppet {
public:
    /// Over the bodies the scene has now; the record must outlive the puppet.
    ReplayPuppet(Engine& engine, const ReplayRecord& record);

    /// Places every body of step `step` (below stepCount()) as recorded.
    void show(uint32_t step);
    uint32_t stepCount() const { return frames_.stepCount(); }
    /// The frame last shown (its time scale paces playback).
    const ReplayFrame& shown() const { return *shown_; }

private:
    struct SceneBody {
        Ref<Rigidbody> body;
        std::vector<Ref<SpriteRenderer>> sprites;  // riding on it, in BodySprites.h's order
        uint64_t shownIn = 0;                      // the show() that placed it last
    };

    void indexLooks();
    /// The scene's `place`th body named `name`; nullptr for none.
    SceneBody* bodyFor(const std::string& name, size_t place);
    /// Brings out the scene bodies this show() placed and puts the others away.
    void showOnlyBodiesPlaced();
    /// Gives the sprites on `scene` the looks the frame has for recorded body `body`.
    void showLooks(const ReplayFrame& frame, uint32_t body, const SceneBody& scene);

    struct Placement {
        GameObject* object;
        int depth;  // parents above it
        const BodyPose* pose;
    };

    const ReplayRecord& record_;
    ReplayFrames frames_;
    const ReplayFrame* shown_ = nullptr;
    uint64_t shows_ = 0;  // show() calls so far
    std::unordered_map<std::string, std::vector<SceneBody>> sceneBodies_;  // by object name, world order
    std::vector<uint32_t> firstLook_;    // by body id: where its looks start in looksByBody_
    std::vector<uint32_t> looksByBody_;  // look ids grouped by body
    std::unordered_map<std::string, size_t> placeOfName_;                       // within the step being shown
    std::vector<Placement> placements_;                                          // the step's, parents first
};

}  // namespace cc
