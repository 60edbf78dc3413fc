/*
 * Takes an arrow through three conditions: parked, flying and stuck. `fly` switches it on, aims
 * once and gives the body a velocity that `fixedUpdate` renews; a contact with something that
 * holds arrows ends the flight and makes the arrow its child. `park` works from any of the three,
 * so the launcher can call it without asking which one applies.
 */
#include "game/hazards/ArrowScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"

namespace {
constexpr float kStuckTilt = 10.0f;  // degrees

}  // namespace

bool ArrowScript::holdsArrows(const cc::GameObject& o) {
    // Looked up once, at the first call, so the layer names have to be set up by then.
    static const int playerLayer = cc::Layers::indexOf("Player");
    return o.layer() == playerLayer || o.compareTag("PLATFORM");
}

void ArrowScript::describe(cc::TypeInfo<ArrowScript>& t) {
    t.field("moveSpeed", &ArrowScript::moveSpeed).field("rg2d", &ArrowScript::rg2d).field("target", &ArrowScript::target);
}

void ArrowScript::created() { picture_ = gameObject().getBehaviour<cc::SpriteRenderer>(); }

void ArrowScript::fly() {
    stuck_ = false;
    setEnabled(true);
    if (cc::SpriteRenderer* p = picture_.get()) p->setEnabled(true);
    // Without a target the arrow keeps the direction it had before.
    if (cc::GameObject* aim = target.get()) direction = (aim->transform().position() - transform().position()).normalized();
    // Radians to degrees: a direction of (0, 1) gives 90.
    transform().setRotation(std::atan2(direction.y, direction.x) * 57.29578f);
    if (cc::Rigidbody* body = rg2d.get()) {
        body->setSimulated(true);
        body->setVelocity(direction * (moveSpeed * engine().time().fixedDeltaTime()));
    }
}

void ArrowScript::fixedUpdate() {
    if (stuck_) return;
    // Set anew each step, so a contact that changed the velocity does not bend the flight. A
    // `moveSpeed` of 1000 and a step of 0.02 s give a speed of 20.
    if (cc::Rigidbody* body = rg2d.get()) body->setVelocity(direction * (moveSpeed * engine().time().fixedDeltaTime()));
}

void ArrowScript::onCollisionEnter(const cc::Collision& collision) {
    // Once stuck, further contacts are ignored, so an arrow touching two parts in one step stays
    // with the first.
    if (stuck_ || !collision.gameObject || !holdsArrows(*collision.gameObject)) return;
    stickInto(*collision.gameObject);
}

void ArrowScript::stickInto(cc::GameObject& what) {
    stuck_ = true;
    // Out of the simulation rather than removed, so the launcher can shoot it again after a reset;
    // a stuck arrow adds no weight to what it is stuck in.
    if (cc::Rigidbody* body = rg2d.get()) body->setSimulated(false);
    transform().setRotation(transform().rotation() + kStuckTilt);  // tilted against its flight
    gameObject().setParent(&what);
}

void ArrowScript::park(cc::GameObject& holder) {
    stuck_ = false;
    setEnabled(false);
    if (cc::SpriteRenderer* p = picture_.get()) p->setEnabled(false);
    if (cc::Rigidbody* body = rg2d.get()) body->setSimulated(false);
    gameObject().setParent(&holder, false);
}
