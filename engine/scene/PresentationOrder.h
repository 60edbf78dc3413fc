#pragma once
// Animators, particle systems and the follow camera run after the game's own behaviours in each
// phase of the frame, so a trigger set, an effect started or a figure moved in this frame's update
// shows in this frame.

namespace cc {

constexpr int kPresentationOrder = 1000;

}  // namespace cc
