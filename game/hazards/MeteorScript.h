#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// The meteor shower of a map. While a launched round is under way it drops a meteor every
/// `secondsDrop` seconds of game time from a random spawn point, out of a pool of `number` meteors
/// made when the round is set up. Each meteor falls once; when the pool is used up the sky stays
/// clear until the next reset builds a new one. The interval's timer is not reset with the round.
class MeteorScript : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<MeteorScript> Instance;

    // Configuration (scene data).
    std::vector<cc::Ref<cc::GameObject>> pointSpawn;  // at least one
    cc::TemplateRef meteo;
    int number = 10;
    float secondsDrop = 1;

    // State.
    std::vector<cc::Ref<cc::GameObject>> metes;  // the pool, `number` entries
    float timer = 0;

    /// Destroys every meteor of the pool that still exists.
    void RemoveMetes();
    /// Builds a new pool of `number` inactive meteors.
    void _Start();
    /// Drops the first waiting meteor at a random spawn point; nothing when none is left.
    void _DropMeteo();

    static void describe(cc::TypeInfo<MeteorScript>& t);

protected:
    void start() override;
    void update() override;
};
