#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class CreateObjectPooling;

/// Dust where a body or a vehicle slams into a resting surface, and blood on the hardest body
/// impacts, each from its own pool.
class DustManager : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<DustManager> Instance;

    cc::Ref<CreateObjectPooling> obs;     // dust puffs
    cc::Ref<CreateObjectPooling> Bloods;  // blood splashes

    void play(cc::Vec2 pos);
    void playBlood(cc::Vec2 pos);

    static void describe(cc::TypeInfo<DustManager>& t);

protected:
    void created() override { Instance = this; }
};
