#include "engine/render/DrawnPose.h"

#include "engine/scene/GameObject.h"

namespace cc {

bool interpolatedBodyPose(const GameObject& object, Vec2& position, float& rotationDeg) {
    // TODO(physics interpolation): once the Rigidbody behaviour exposes its previous and current
    // pose and the fraction of the fixed step that has passed, return here
    //   lerp(previous, current, fraction) for position and rotation
    // for a dynamic body that is awake. Until then bodies are drawn where their transforms are.
    (void)object;
    (void)position;
    (void)rotationDeg;
    return false;
}

Affine2 drawnWorldTransform(const GameObject& object) {
    const Transform& t = object.transform();
    Vec2 pos;
    float rot = 0;
    if (interpolatedBodyPose(object, pos, rot)) return Affine2::trs(pos, rot, t.lossyScale());
    Affine2 local = Affine2::trs(t.localPosition(), t.localRotation(), t.localScale());
    return object.parent() ? drawnWorldTransform(*object.parent()) * local : local;
}

}  // namespace cc
