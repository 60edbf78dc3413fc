#pragma once
#include <vector>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

/// The fireworks over the end of a scored round: on with their sound when the end panel shows,
/// and on until the next attempt starts. The picture is an image on the HUD, over the end panel's
/// dimmed backdrop, so it reads bright; the rockets behind it are particle systems on real time,
/// so they keep bursting while the end screen halts the game.
class FireworkScript : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::Image> spr;                            // the fireworks picture
    std::vector<cc::Ref<cc::ParticleSystem>> rockets;  // bursts that play with it

    void _Play();
    void resetGO();

    static void describe(cc::TypeInfo<FireworkScript>& t);
};
