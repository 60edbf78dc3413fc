#pragma once
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// The object of the intro's course that blows up when the intro vehicle hits it. The ground does
/// not set it off. The first hit plays the explosion; every hit brings the title panel in (the
/// first PanelAnimator of the scene).
class CheckIntro : public cc::Behaviour {
public:
    cc::Ref<cc::ParticleSystem> pars;

    bool exploded() const { return play; }

    static void describe(cc::TypeInfo<CheckIntro>& t) { t.field("pars", &CheckIntro::pars); }

    void onCollisionEnter(const cc::Collision& collision) override;

private:
    bool play = false;
};
