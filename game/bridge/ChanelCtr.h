#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Shows `m_Private` when its scene starts (the privacy and age-notice buttons are kept hidden in
/// the scene data until then).
class ChanelCtr : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> m_Private;

    static void describe(cc::TypeInfo<ChanelCtr>& t) { t.field("m_Private", &ChanelCtr::m_Private); }

protected:
    void start() override;
};
