#pragma once
// The two offers that pay coins for a watched rewarded video — free coins (1000) and doubling the
// round's coins on the end panel — and the free-coins panel the map selection opens when the
// player cannot afford a map, whose button pays 200 coins without a video.
//
// Callers take the first AdBtns in the scene. Which offer a completed video pays is decided when
// it completes, by the last offer asked for (ClickType, shared across scenes): a second request
// made before the first video completes decides what the first completion pays.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class AdBtns : public cc::Behaviour {
public:
    /// The free-coins panel (scene data).
    cc::Ref<cc::GameObject> FreeCoins;

    /// "FreeCoinsByVedio" or "TwoCoinsByVedio": the offer asked for last; empty until the first.
    static inline std::string ClickType;

    /// Asks for a rewarded video that pays 1000 coins when watched to the end.
    void FreeCoinsByVedio();
    /// Asks for a rewarded video that doubles the round's coins on the end panel.
    void TwoCoinsByVedio();
    /// TwoCoinsByVedio for the end panel, which needs to know whether a video started: false when
    /// none could be (the player has been told by a toast).
    bool askForTwoCoinsVideo();
    /// The video's completion: pays the offer ClickType names.
    void CallBack();
    /// Pays `c` coins: the balance is credited and stored first; the coin label, the chime and the
    /// payout counter follow, each skipped with a log line when missing from the scene.
    void SetCoins(int c);
    /// The free-coins panel's button: 200 coins, then the panel goes.
    void GetFreeCoins();
    /// The free-coins panel's close button.
    void GetFreeCoinsOff();

    static void describe(cc::TypeInfo<AdBtns>& t) {
        t.field("FreeCoins", &AdBtns::FreeCoins)
            .handler("FreeCoinsByVedio", &AdBtns::FreeCoinsByVedio)
            .handler("TwoCoinsByVedio", &AdBtns::TwoCoinsByVedio)
            .handler("CallBack", &AdBtns::CallBack)
            .handler("SetCoins", &AdBtns::SetCoins)
            .handler("GetFreeCoins", &AdBtns::GetFreeCoins)
            .handler("GetFreeCoinsOff", &AdBtns::GetFreeCoinsOff);
    }

private:
    bool requestVideo(const char* offer);
    // The payout works on the scene current when the video completes, which need not be the one
    // this object belonged to; so it depends on the engine only.
    static void payOffer(cc::Engine& engine);
};
