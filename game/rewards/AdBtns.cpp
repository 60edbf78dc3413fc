#include "game/rewards/AdBtns.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/bridge/AdsMgr.h"
#include "game/core/CoinPayment.h"
#include "game/core/MaybeMissing.h"
#include "game/scoring/ScoreEndGame.h"

namespace {

constexpr const char* kFreeCoins = "FreeCoinsByVedio";
constexpr const char* kTwoCoins = "TwoCoinsByVedio";
// Told to the player when a tap on a video offer could not start a video (one is still open, or
// the pause between videos is not over).
constexpr const char* kNoVideoNow = "视频暂时无法播放，请稍后再试";

// The offers' payouts are counted for the achievements, and whatever a payout could not reach in
// the scene is logged.
constexpr CoinPayment kOfferPayout{.countsAsVideoPayout = "the payout", .reportMissing = true};

}  // namespace

void AdBtns::FreeCoinsByVedio() { requestVideo(kFreeCoins); }
void AdBtns::TwoCoinsByVedio() { requestVideo(kTwoCoins); }
bool AdBtns::askForTwoCoinsVideo() { return requestVideo(kTwoCoins); }

bool AdBtns::requestVideo(const char* offer) {
    ClickType = offer;
    bool started = false;
    const bool asked = withManager(AdsMgr::ins, [&](AdsMgr& ads) {
        started = ads.RequestRewardVideoAd([engine = &engine()] { payOffer(*engine); });
        if (started) return;
        cc::logInfo(std::string("AdBtns.") + offer + ": no video could be started now");
        ads.ShowToast(kNoVideoNow);
    });
    if (!asked) cc::logError(std::string("AdBtns.") + offer + ": no AdsMgr to ask for a video");
    return started;
}

void AdBtns::CallBack() { payOffer(engine()); }
void AdBtns::SetCoins(int c) { payCoins(engine(), c, kOfferPayout); }

void AdBtns::payOffer(cc::Engine& engine) {
    if (ClickType == kTwoCoins) {
        if (ScoreEndGame* panel = engine.findFirst<ScoreEndGame>())
            panel->DoubleCoinCallBack();
        else
            cc::logError("AdBtns.CallBack: no end panel in the scene to pay the doubling; nothing paid");
    } else if (ClickType == kFreeCoins) {
        payCoins(engine, 1000, kOfferPayout);
    }
}

void AdBtns::GetFreeCoins() {
    SetCoins(200);
    if (cc::GameObject* panel = FreeCoins.get()) panel->setActive(false);
}

void AdBtns::GetFreeCoinsOff() {
    if (cc::GameObject* panel = FreeCoins.get()) panel->setActive(false);
}
