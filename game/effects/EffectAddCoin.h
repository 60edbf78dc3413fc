#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

/// A small pop-up that shows coins gained ("+ 120"). Its panel is animated in by the panel's own
/// `show` handler, so any panel animator of the scene serves.
class EffectAddCoin : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<EffectAddCoin> Instance;

    // Configuration (scene data).
    cc::Ref<cc::GameObject> anim;  // the pop-up's panel, with a behaviour handling "show"
    cc::Ref<cc::Text> textCoin;

    void showCoin(int coin);

    static void describe(cc::TypeInfo<EffectAddCoin>& t);

protected:
    void created() override;
};
