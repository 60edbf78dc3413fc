#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// On a panel that carries the patch ad: the patch (placement 10001) is asked for each time the
/// panel is shown and closed each time it goes, and with `isShowInsert` interstitial 1 is asked
/// for too. While that interstitial is on screen the game stands still; when it closes or fails
/// the game goes on exactly as it was before (time scale and pause flag), so a panel shown on a
/// paused game or over the end panel leaves it paused. Also the privacy and age-notice buttons.
class Patch : public cc::Behaviour {
public:
    bool isShowInsert = true;

    /// 0: the privacy agreement; any other value: the age notice.
    void ShowPri(int type);

    /// What the interstitial's show and close do, shared by every Patch panel.
    static void pauseForInterstitial();
    static void resumeAfterInterstitial();

    static void describe(cc::TypeInfo<Patch>& t) {
        t.field("isShowInsert", &Patch::isShowInsert).handler("ShowPri", &Patch::ShowPri);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend void resetProcessGlobals();
    // The state the interstitial interrupted, given back when it goes.
    static inline bool held = false;
    static inline float heldTimeScale = 1;
    static inline bool heldPause = false;
};
