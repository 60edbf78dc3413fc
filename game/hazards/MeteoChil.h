#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class EffectTNT;

/// A falling meteor. On its first contact with anything its explosion is left behind at the
/// point of impact and goes off, and the meteor itself is destroyed.
class MeteoChil : public cc::Behaviour {
public:
    cc::Ref<EffectTNT> tnt;  // the meteor's explosion, a child of the meteor

    static void describe(cc::TypeInfo<MeteoChil>& t);
    void onCollisionEnter(const cc::Collision& collision) override;

private:
    bool exploded_ = false;  // two contacts in the same step make one explosion
};
