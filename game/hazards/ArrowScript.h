#pragma once
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// An arrow. It flies in a straight line at `target` with a speed of `moveSpeed` times the fixed
/// physics step (slow motion shortens the step, so arrows slow down with everything else). When
/// it strikes a body part of the figure (layer "Player") or a resting surface (tag "PLATFORM") it
/// sticks: its body leaves the simulation, it tilts by 10 degrees and it becomes a child of what it
/// hit, so it is carried along. Anything else it passes through without a change of course.
///
/// The arrow launcher keeps its arrows and shoots them again after a reset, so a round makes no
/// new objects. An arrow waiting in the launcher is parked: hidden, out of the simulation and with
/// this behaviour disabled, its object left active so that shooting it rebuilds nothing.
class ArrowScript : public cc::Behaviour {
public:
    // Configuration (scene data).
    float moveSpeed = 1000;
    cc::Ref<cc::Rigidbody> rg2d;
    cc::Ref<cc::GameObject> target;  // the point the arrow flies at

    // State.
    cc::Vec2 direction;  // unit vector towards the target, fixed when the arrow is shot

    /// Aims at the target from where the arrow is now and lets it fly.
    void fly();
    /// Struck something and holds on to it.
    bool stuck() const { return stuck_; }
    /// Pulls the arrow out of whatever it is stuck in and parks it under `holder`.
    void park(cc::GameObject& holder);

    /// Whether an arrow hitting this object sticks into it (the figure's parts and platforms).
    static bool holdsArrows(const cc::GameObject& o);
    static void describe(cc::TypeInfo<ArrowScript>& t);
    void onCollisionEnter(const cc::Collision& collision) override;

protected:
    void created() override;
    void fixedUpdate() override;

private:
    void stickInto(cc::GameObject& what);
    bool stuck_ = false;
    cc::Ref<cc::SpriteRenderer> picture_;
};
