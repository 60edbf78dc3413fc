#pragma once
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// A one-shot effect that hands itself back: it plays its particle system each time its object is
/// activated and deactivates the object once the system has stopped, which returns it to its pool.
class HitControl : public cc::Behaviour {
public:
    cc::Ref<cc::ParticleSystem> pars;  // the object's own system, found on first activation

    static void describe(cc::TypeInfo<HitControl>& t) { (void)t; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
};
