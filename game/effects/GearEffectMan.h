#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class CreateObjectPooling;

/// Bits of gear flying where a wheel or a part breaks off a vehicle, from a pool.
class GearEffectMan : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<GearEffectMan> Instance;

    cc::Ref<CreateObjectPooling> Ob;

    void play(cc::Vec2 pos);

    static void describe(cc::TypeInfo<GearEffectMan>& t);

protected:
    void created() override { Instance = this; }
};
