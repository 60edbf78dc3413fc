#pragma once
// The one gateway between the game and the host app. Every ad request, toast, privacy notice,
// analytics event, payment and the quit flow go out through it, and every host callback comes in
// through it: the host addresses its messages to this object by the name "SDKManager".
//
// Requests are identified by a placement number. A feature that asks for an ad leaves its actions
// (completed, shown, closed, failed) under that number, and the host's callback carrying the same
// number runs them. It talks to the host only through the engine's host bridge and never knows
// which host is behind it.
//
// One instance lives for the whole run: the first one takes `ins`, renames its object and keeps it
// across scene loads; a copy arriving with a later scene destroys itself when it is created.
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/services/host/HostCall.h"
#include "game/bridge/AdsType.h"
#include "game/bridge/CallBackJson.h"
#include "game/bridge/TDDataItem.h"
#include "game/bridge/callBcakState.h"

namespace cc {
class HostBridge;
}

/// A callback with no arguments and no result; it may be empty.
using Action = std::function<void()>;

class AdsMgr : public cc::Behaviour {
public:
    using AdsType = ::AdsType;
    using CallBackJson = ::CallBackJson;
    using payCallBackInfo = ::payCallBackInfo;
    using loginOrRealNameCallBackInfo = ::loginOrRealNameCallBackInfo;
    using callBcakState = ::callBcakState;
    using TDDataType = ::TDDataType;
    using TDDataItem = ::TDDataItem;

    static inline cc::InstanceSlot<AdsMgr> ins;

    // ---- configuration ----
    /// Demo build: nothing reaches the host; requests do nothing or complete at once, a rewarded
    /// video pays at once, the back key is not watched. `--demo` sets it whatever the scene says.
    bool isDemoAPK = false;
    /// The back key (Escape) starts the quit flow.
    bool isUpdateToQuit = true;
    /// The quit flow asks the host instead of ending the app itself.
    bool isQuitByPlatform = true;
    std::vector<TDDataItem> tdDataItems;

    // ---- placement numbers ----
    int m_BannerAdParam1 = 1200;
    int m_BannerAdParam2 = 1300;
    int m_InterstitialAdParam = 16;
    int m_InterstitialAdParam2 = 17;
    int m_InterstitialAdParam3 = 18;
    int m_FullScreenAdParam = 1001;
    static constexpr int m_PatchAdParam1 = 10001;
    int m_PatchAdParam2 = 10002;
    int m_PatchAdParam3 = 10003;
    int m_PatchAdParam4 = 10004;
    int m_PatchAdParam5 = 10005;
    int m_PatchAdParam6 = 10006;
    int m_PatchAdParam7 = 10007;
    int m_PatchAdParam8 = 10008;
    int m_PatchAdParam9 = 10009;
    int m_PatchAdParam10 = 100010;
    int m_RewardVideoAdParam = 101;
    int m_RewardVideoAdParam2 = 102;
    int m_FloatIconAdParam = 1400;

    // ---- state ----
    /// A rewarded video may be requested now. Cleared when a request is accepted; set again when
    /// its completion runs or when the 10-second cooldown (real time) ends, whichever comes first.
    bool isRequestAble = true;
    /// The cooldown routine is running.
    bool isRunning = false;
    /// The engine's host bridge and the host activity reached through it (missing when the run has
    /// no host, and in a demo build). The bridge is an engine system and outlives every behaviour.
    cc::HostBridge* ac = nullptr;
    cc::HostBridge* ao = nullptr;
    /// Local mode: requests complete inside the game. Cleared at start-up unless a demo build.
    bool isEditor = true;
    std::string channel;
    std::map<int, Action> onAdCompleteDic;
    std::map<int, Action> onAdFailedDic;
    std::map<int, Action> onAdShowDic;
    std::map<int, Action> onAdCloseDic;

    // ---- requests ----
    /// A rewarded video; `onCompleteCallBack` runs when the host reports it watched to the end, at
    /// most once however often the host reports it. False when the request is refused (a cooldown,
    /// or a video still open): nothing is asked of the host and nothing will be paid.
    bool RequestRewardVideoAd(Action onCompleteCallBack);
    bool RequestRewardVideoAd2(Action onCompleteCallBack, Action OnFaielCallBack);
    void RequestNativeInterstitialAd(Action onShowCallBack = {}, Action onCloseCallBack = {});
    void RequestNativeInterstitialAd2(Action onShowCallBack = {}, Action onCloseCallBack = {});
    void RequestNativeInterstitialAd3(Action onCloseCallBack = {});
    void RequestWaterFallPatchAd(int param, Action onCloseCallBack = {});
    void ClosePatchAd(int param);
    void ShowBanner(int param);
    void CloseBanner(int param);
    void OnUpdateBannerPaused(bool pause, int param);
    void ShowFloatIcon();
    void CloseFloatIcon();
    /// Scheduled by name 3 seconds after start-up on the "xiaomi" channel.
    void RequreFloatIcon();
    /// The low-level request every ad operation ends in. Null and numbers outside 1 to 20 call
    /// nothing.
    void RequestAds(AdsType Type, int param);

    // ---- other host services ----
    void ShowToast(const std::string& str);
    /// 0: the privacy agreement; any other value: the age notice.
    void ShowPrivacyDialog(int type);
    void Quit();
    void Jump(int type);
    void ReportTalkingDataEvent(TDDataType type, const std::string& desc);
    void ReportTalkingDataEvent(TDDataType type);
    void ShowPay(const std::string& productName, const std::string& productDesc, int amount, int param);
    void RealName();
    std::string GetChannel();
    /// Erases every key of the settings store.
    void Clear();

    // ---- host callbacks (the only operations the host may send) ----
    void onAdReady(const std::string& json);
    void onAdShow(const std::string& json);
    void onAdClose(const std::string& json);
    void onAdFailed(const std::string& json);
    void onAdClick(const std::string& json);
    void onAdComplete(const std::string& json);
    void paySuccess(const std::string& json);
    void payFailed(const std::string& json);
    void payCancel(const std::string& json);

    static void describe(cc::TypeInfo<AdsMgr>& t);

protected:
    void created() override;
    void start() override;
    void update() override;

private:
    cc::Routine rewardCooldown();
    bool requestRewardVideo(int placement, Action onCompleteCallBack, Action onFailCallBack, bool storeFailure);
    void requestInterstitial(int placement, const char* logLine, Action onShowCallBack, Action onCloseCallBack,
                             bool storeShow);
    /// A host call on the current activity; with none, logs that it was not made and returns "".
    std::string callHost(const cc::HostCall& call);
    /// Runs one host callback: exceptions from the payload, the actions or the host stop the
    /// callback with an error line, never the game.
    template <class F>
    void hostCallback(const char* operation, F&& body);
    /// Steps shared by the ad callbacks: parse, key, run the map's action. Returns false when the
    /// payload or its param is unusable.
    bool readCallback(const char* operation, const std::string& json, CallBackJson& out);
    void logPayment(const char* prefix, const std::string& json);

    /// The longest host method an ad request names ("showMultipleNativeInterstitialAd").
    static constexpr size_t kLongestHostMethod = 32;
    cc::HostCall request_;  // the ad request being made, reused from one to the next
    cc::LogLine line_;      // the line being logged
};
