#pragma once
// Where objects are drawn. Physics runs in fixed steps (50 Hz), frames at the display's rate, so a
// moving body is drawn between its last two physics states by the fraction of the fixed step that
// has passed; everything under such a body follows it. Game code never sees these poses: it reads
// the physics state from the transforms as usual.
#include "engine/render/Affine2.h"

namespace cc {

class GameObject;

/// The world map (local units → world units) of the object as it is drawn this frame.
Affine2 drawnWorldTransform(const GameObject& object);
/// The same for an object whose parent is drawn with `parentPose` (what drawnWorldTransform gives
/// the parent), so a walk down a tree composes each object's parents only once.
Affine2 drawnWorldTransform(const GameObject& object, const Affine2& parentPose);

/// The interpolated world pose of the body on `object`, when it carries a moving (dynamic or
/// kinematic) body in the simulation that nobody has moved since the last step.
bool interpolatedBodyPose(const GameObject& object, Vec2& position, float& rotationDeg);

}  // namespace cc
