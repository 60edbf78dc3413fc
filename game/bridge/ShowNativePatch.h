#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// On a panel that carries the patch ad alone: placement 10001 is asked for each time the panel
/// is shown and closed each time it goes.
class ShowNativePatch : public cc::Behaviour {
public:
    static void describe(cc::TypeInfo<ShowNativePatch>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};
