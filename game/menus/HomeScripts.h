#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

/// The home screen's version label.
class HomeScripts : public cc::Behaviour {
public:
    cc::Ref<cc::Text> VersionText;

    static void describe(cc::TypeInfo<HomeScripts>& t) { t.field("VersionText", &HomeScripts::VersionText); }

protected:
    void created() override;
};
