#pragma once
// Shows a replay in a scene that holds the same objects as the recorded round (the round scene on
// the same map and vehicle): every body the record holds at a step is placed where the record says,
// from the record alone. It never steps the simulation; the caller keeps it from running (a time
// scale of 0), so what is drawn is what was recorded on whichever build recorded it.
//
// A recorded body is matched to a body of the scene, step by step, by its object's name and its
// place among the bodies of that name in the step (the second "Wheel" of the step is the scene's
// second "Wheel"), so a figure the round put back on its vehicle, under new bodies, is still drawn
// by the scene's figure, and so is the one the round kept when it had two for a step.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/services/replay/ReplayFrames.h"

namespace cc {

class Engine;
class Rigidbody;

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
    /// The scene's `place`th body named `name`; nullptr for none.
    Rigidbody* bodyFor(const std::string& name, size_t place) const;

    const ReplayRecord& record_;
    ReplayFrames frames_;
    const ReplayFrame* shown_ = nullptr;
    std::unordered_map<std::string, std::vector<Ref<Rigidbody>>> sceneBodies_;  // by object name, world order
    std::unordered_map<std::string, size_t> placeOfName_;                       // within the step being shown
};

}  // namespace cc
