#pragma once
#include "engine/audio/SoundPlayer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

#include <vector>

/// An explosion: a particle burst, a bang and a solid blast circle that grows by 0.1 every
/// physics step from its configured radius to `maxRadius`, then switches off. Bodies the blast
/// reaches are pushed out of it by the physics and thrown away from its centre. The effect's
/// object removes itself 5 seconds of real time after it went off (the end screen halts game time,
/// the smoke still clears).
///
/// Crates (TNTScript) and meteors (MeteoChil) carry one as a child and detach it before it goes off.
class EffectTNT : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::ParticleSystem> parS;
    cc::Ref<cc::SoundPlayer> ads;
    cc::Ref<cc::CircleCollider> circleCollider2D;  // off while idle; its configured radius is the start
    float maxRadius = 3;
    /// Speed (m/s) a body gains away from the centre when the blast first reaches it; bodies near
    /// the centre get all of it, bodies at `maxRadius` half.
    float push = 12;

    // State.
    bool playing = false;

    /// Sets the explosion off.
    void Play();

    static void describe(cc::TypeInfo<EffectTNT>& t);
    void onCollisionEnter(const cc::Collision& collision) override;

protected:
    void fixedUpdate() override;

protected:
    void created() override;

private:
    cc::Routine removeAfter(float realSeconds);

    std::vector<cc::ParticleSystem*> parts_;  // the burst's systems, found again at each bang
};
