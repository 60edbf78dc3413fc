#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

/// The home screen's version label.
class HomeScripts : public cc::Behaviour {
public:
    cc::Ref<cc::Text> VersionText;

    /// The leaderboard button does nothing: there is no leaderboard to show.
    void ShowLeaderboard() {}

    static void describe(cc::TypeInfo<HomeScripts>& t) {
        t.field("VersionText", &HomeScripts::VersionText).handler("ShowLeaderboard", &HomeScripts::ShowLeaderboard);
    }

protected:
    void created() override;
};
