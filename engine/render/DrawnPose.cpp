/*
 * Works out where an object is drawn, which can differ from its transform while physics moves it.
 * An object with a qualifying body takes the interpolated world pose; any other is composed from
 * its local transform and its parent's drawn pose, so it follows an interpolated ancestor.
 */
#include "engine/render/DrawnPose.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace cc {

// On false both outputs are left untouched, and the callers below fall back to the object's own
// transform.
bool interpolatedBodyPose(const GameObject& object, Vec2& position, float& rotationDeg) {
    const Rigidbody* body = object.getBehaviour<Rigidbody>();
    if (!body || body->bodyType() == BodyType::Static || !body->isActiveAndEnabled() || !body->inSimulation()) return false;
    const PhysicsWorld* world = object.engine().system<PhysicsWorld>();
    if (!world) return false;
    // Game code that placed the object since the last step wants it drawn where it put it.
    if ((body->position() - object.transform().position()).lengthSquared() > 1e-10f) return false;
    float alpha = world->interpolationAlpha();
    position = body->interpolatedPosition(alpha);
    rotationDeg = body->interpolatedRotation(alpha);
    return true;
}

Affine2 drawnWorldTransform(const GameObject& object) {
    const Transform& t = object.transform();
    Vec2 pos;
    float rot = 0;
    // The body's pose is already in world units, so the parent is left out here and only the scale
    // comes from the transform.
    if (interpolatedBodyPose(object, pos, rot)) return Affine2::trs(pos, rot, t.lossyScale());
    Affine2 local = Affine2::trs(t.localPosition(), t.localRotation(), t.localScale());
    return object.parent() ? drawnWorldTransform(*object.parent()) * local : local;
}

Affine2 drawnWorldTransform(const GameObject& object, const Affine2& parentPose) {
    const Transform& t = object.transform();
    Vec2 pos;
    float rot = 0;
    if (interpolatedBodyPose(object, pos, rot)) return Affine2::trs(pos, rot, t.lossyScale());
    return parentPose * Affine2::trs(t.localPosition(), t.localRotation(), t.localScale());
}

}  // namespace cc
