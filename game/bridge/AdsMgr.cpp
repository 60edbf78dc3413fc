/*
 * Carries the game's ad, payment and service requests to the host and the host's answers back to
 * the game. A request stores its actions in maps keyed by placement number and then sends a call
 * through RequestAds and callHost; a later host message names the placement in its param, and the
 * matching handler runs the stored action. In the demo and editor modes no ad is shown, and reward
 * or close actions run at once so that the game goes on. created() must settle the demo flag
 * before start() binds the bridge.
 */
#include "game/bridge/AdsMgr.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/host/AdAnswers.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostPayload.h"
#include "engine/services/storage/SettingsStore.h"

using cc::logError;
using cc::logInfo;

namespace {

const char* trueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

// The handler names are looked up as text: start() schedules "RequreFloatIcon" by name, and host
// messages name the on... and pay... operations. Renaming one here means changing those too.
void AdsMgr::describe(cc::TypeInfo<AdsMgr>& t) {
    t.field("isDemoAPK", &AdsMgr::isDemoAPK)
        .field("isUpdateToQuit", &AdsMgr::isUpdateToQuit)
        .field("isQuitByPlatform", &AdsMgr::isQuitByPlatform)
        .field("tdDataItems", &AdsMgr::tdDataItems)
        .field("m_BannerAdParam1", &AdsMgr::m_BannerAdParam1)
        .field("m_BannerAdParam2", &AdsMgr::m_BannerAdParam2)
        .field("m_InterstitialAdParam", &AdsMgr::m_InterstitialAdParam)
        .field("m_InterstitialAdParam2", &AdsMgr::m_InterstitialAdParam2)
        .field("m_InterstitialAdParam3", &AdsMgr::m_InterstitialAdParam3)
        .field("m_FullScreenAdParam", &AdsMgr::m_FullScreenAdParam)
        .field("m_PatchAdParam2", &AdsMgr::m_PatchAdParam2)
        .field("m_PatchAdParam3", &AdsMgr::m_PatchAdParam3)
        .field("m_PatchAdParam4", &AdsMgr::m_PatchAdParam4)
        .field("m_PatchAdParam5", &AdsMgr::m_PatchAdParam5)
        .field("m_PatchAdParam6", &AdsMgr::m_PatchAdParam6)
        .field("m_PatchAdParam7", &AdsMgr::m_PatchAdParam7)
        .field("m_PatchAdParam8", &AdsMgr::m_PatchAdParam8)
        .field("m_PatchAdParam9", &AdsMgr::m_PatchAdParam9)
        .field("m_PatchAdParam10", &AdsMgr::m_PatchAdParam10)
        .field("m_RewardVideoAdParam", &AdsMgr::m_RewardVideoAdParam)
        .field("m_RewardVideoAdParam2", &AdsMgr::m_RewardVideoAdParam2)
        .field("m_FloatIconAdParam", &AdsMgr::m_FloatIconAdParam)
        .handler("RequreFloatIcon", &AdsMgr::RequreFloatIcon)
        .handler("onAdReady", &AdsMgr::onAdReady)
        .handler("onAdShow", &AdsMgr::onAdShow)
        .handler("onAdClose", &AdsMgr::onAdClose)
        .handler("onAdFailed", &AdsMgr::onAdFailed)
        .handler("onAdClick", &AdsMgr::onAdClick)
        .handler("onAdComplete", &AdsMgr::onAdComplete)
        .handler("paySuccess", &AdsMgr::paySuccess)
        .handler("payFailed", &AdsMgr::payFailed)
        .handler("payCancel", &AdsMgr::payCancel);
}

// ---------------------------------------------------------------- lifecycle

void AdsMgr::created() {
    // A second manager removes its whole object and leaves before touching ins, so the first one
    // keeps its bridge and its pending actions.
    if (ins && ins.get() != this) {
        engine().destroyImmediate(&gameObject());
        return;
    }
    ins = this;
    // Requests made in play reuse one call and one log line instead of building new ones.
    request_.method.reserve(kLongestHostMethod);
    // One slot is enough, since RequestAds, the user of request_, passes at most one argument.
    request_.args.reserve(1);
    // Host messages are addressed by object name, so the object takes this name whatever the scene
    // called it.
    gameObject().setName("SDKManager");
    // The stored actions have to outlive a scene change, as the host may answer after it.
    engine().dontDestroyOnLoad(&gameObject());
    // The host option can turn the demo on but never off, so a demo flag set in the scene data
    // stays.
    if (cc::HostBridge* bridge = cc::HostBridge::of(engine()); bridge && bridge->options().demo) isDemoAPK = true;
}

// In the demo this returns before the bridge is looked up and before any ad is set up.
void AdsMgr::start() {
    if (isDemoAPK) return;
    isEditor = false;
    // Every placement the game asks for in play has its entries from the start, so a request only
    // fills them in. (Completions are left out: whether one was asked for is read from them.)
    for (int patch : {m_PatchAdParam1, m_PatchAdParam2, m_PatchAdParam3, m_PatchAdParam4, m_PatchAdParam5,
                      m_PatchAdParam6, m_PatchAdParam7, m_PatchAdParam8, m_PatchAdParam9, m_PatchAdParam10})
        onAdCloseDic[patch];
    for (int interstitial : {m_InterstitialAdParam, m_InterstitialAdParam2, m_InterstitialAdParam3}) {
        onAdShowDic[interstitial];
        onAdFailedDic[interstitial];
        onAdCloseDic[interstitial];
    }
    // The second reward placement alone is listed, because RequestRewardVideoAd2 is the reward
    // request that stores a failure action.
    onAdFailedDic[m_RewardVideoAdParam2];
    ac = cc::HostBridge::of(engine());
    ao = ac;
    if (!ao) cc::logWarning("AdsMgr: no host bridge in this run; nothing will reach a host");
    // Without a bridge callHost gives an empty string, so the channel test below also ends the
    // setup for a run with no host.
    channel = callHost({"getChannel", {}});
    if (channel != "xiaomi") return;
    callHost({"initWaterFallBannerAd", {std::string("Banner1"), std::string(), m_BannerAdParam1, -1}});
    callHost({"initWaterFallPatchAd", {std::string("Patch1"), std::string(), m_PatchAdParam1, -1}});
    callHost({"initWaterFallRewardAd", {std::string("RewardVideo1"), std::string(), m_RewardVideoAdParam, -1}});
    callHost({"initWaterFallFloatIconAd", {std::string("Float"), std::string(), m_FloatIconAdParam, -1}});
    callHost({"initWaterFallInterstitialAd", {std::string("Insert2"), std::string(), m_InterstitialAdParam, -1}});
    callHost({"initWaterFallInterstitialAd", {std::string("Insert1"), std::string(), m_InterstitialAdParam2, -1}});
    // The float icon and the first banner are asked for three seconds after the setup calls,
    // through the handler name.
    invoke("RequreFloatIcon", 3.0f);
    logInfo("初始化广告");
}

void AdsMgr::update() {
    if (isDemoAPK) return;
    if (isUpdateToQuit && engine().input().keyDown(cc::Key::Escape)) Quit();
}

// An empty result can mean that there is no bridge, so callers can compare the answer without
// checking for one first.
std::string AdsMgr::callHost(const cc::HostCall& call) {
    if (!ao) {
        logError(line_.join("AdsMgr: no host activity; ", call.method, " was not called"));
        return "";
    }
    return ao->call(call);
}

// ---------------------------------------------------------------- ad requests

void AdsMgr::RequestAds(AdsType Type, int param) {
    if (isDemoAPK) return;
    // A type without a name is logged by its number, so an unknown value can still be traced.
    if (const char* name = adsTypeName(Type))
        logError(line_.join("OnAdRequest------Type: ", name, " Param: ", param));
    else
        logError(line_.join("OnAdRequest------Type: ", int32_t(Type), " Param: ", param));
    // The request is logged even when it goes no further, which shows in the editor what would
    // have been asked for.
    if (isEditor || !ao) return;
    const char* method = adsTypeHostMethod(Type);
    if (!method) return;
    // Clearing the arguments keeps their reserved room, so refilling the shared call needs no new
    // memory for them. The splash ad is the one type sent with no argument.
    request_.method = method;
    request_.args.clear();
    if (Type != AdsType::ShowSplashAd) request_.args.emplace_back(int32_t(param));
    callHost(request_);
}

// Reopens reward requests when no completion does so, so a video that fails or is never answered
// cannot block them for good.
cc::Routine AdsMgr::rewardCooldown() {
    isRunning = true;
    co_await cc::waitRealSeconds(10.0f);  // behind the end panel the game's clock stands still
    isRequestAble = true;
    isRunning = false;
}

// Returns false only when a request is refused because an earlier one still holds the gate;
// neither action is stored or run then. In the demo the reward is paid at once and the gate is not
// touched.
bool AdsMgr::requestRewardVideo(int placement, Action onCompleteCallBack, Action onFailCallBack, bool storeFailure) {
    if (isDemoAPK) {
        if (onCompleteCallBack) onCompleteCallBack();
        return true;
    }
    if (!isRequestAble) return false;
    isRequestAble = false;
    // At most one cooldown runs. If a video completes after 4 seconds and another is requested at
    // 5, the second request shares the running wait, which reopens the gate at 10.
    if (!isRunning) startRoutine(rewardCooldown());
    // One video shown pays once: a host that reports the completion again (or late, after the
    // next request replaced this entry) finds this request's reward already spent.
    Action completion = [this, reward = std::move(onCompleteCallBack), armed = std::make_shared<bool>(true)] {
        // The flag sits behind a shared pointer, so the stored action and the copy runStored makes
        // are disarmed together. It is cleared before the reward runs, so a reward that throws or
        // leads to another completion is still spent.
        if (!*armed) return;
        *armed = false;
        if (reward) reward();
        // Opens the gate ahead of the cooldown, but after the reward: a request made inside the
        // reward is refused unless the cooldown has already ended.
        isRequestAble = true;
    };
    logInfo("KQ+观看激励视频");
    if (!isEditor) {
        // Both actions are stored before the call goes out, so an answer finds them however soon
        // it comes.
        if (storeFailure) onAdFailedDic[placement] = std::move(onFailCallBack);
        onAdCompleteDic[placement] = completion;
        RequestAds(AdsType::ShowWaterFallReward, placement);
    } else {
        completion();
        logInfo("KQ+激励视频关闭");
    }
    return true;
}

// This placement stores no failure action; onAdFailed answers its failure with a toast.
bool AdsMgr::RequestRewardVideoAd(Action onCompleteCallBack) {
    return requestRewardVideo(m_RewardVideoAdParam, std::move(onCompleteCallBack), {}, false);
}

bool AdsMgr::RequestRewardVideoAd2(Action onCompleteCallBack, Action OnFaielCallBack) {
    return requestRewardVideo(m_RewardVideoAdParam2, std::move(onCompleteCallBack), std::move(OnFaielCallBack), true);
}

// Where no ad can be shown, the close action runs at once and the show action is dropped, so
// whatever waits for the ad to end still continues.
void AdsMgr::requestInterstitial(int placement, const char* logLine, Action onShowCallBack, Action onCloseCallBack,
                                 bool storeShow) {
    if (isDemoAPK) {
        if (onCloseCallBack) onCloseCallBack();
        return;
    }
    logInfo(logLine);
    if (isEditor) {
        if (onCloseCallBack) onCloseCallBack();
        return;
    }
    if (storeShow) onAdShowDic[placement] = std::move(onShowCallBack);
    // The close action also serves as the failure action, so the game goes on when no ad appears.
    // It is copied here first and moved on the next line; the other order would store an empty
    // failure action.
    onAdFailedDic[placement] = onCloseCallBack;
    onAdCloseDic[placement] = std::move(onCloseCallBack);
    RequestAds(AdsType::ShowWaterFallInterstitialAd, placement);
}

void AdsMgr::RequestNativeInterstitialAd(Action onShowCallBack, Action onCloseCallBack) {
    requestInterstitial(m_InterstitialAdParam, "显示插屏1", std::move(onShowCallBack), std::move(onCloseCallBack), true);
}

void AdsMgr::RequestNativeInterstitialAd2(Action onShowCallBack, Action onCloseCallBack) {
    logInfo("2222222222222222");
    requestInterstitial(m_InterstitialAdParam2, "显示插屏2", std::move(onShowCallBack), std::move(onCloseCallBack), true);
}

// Passing false leaves the show entry of this placement as it is.
void AdsMgr::RequestNativeInterstitialAd3(Action onCloseCallBack) {
    requestInterstitial(m_InterstitialAdParam3, "显示插屏3", {}, std::move(onCloseCallBack), false);
}

void AdsMgr::RequestWaterFallPatchAd(int param, Action onCloseCallBack) {
    logInfo(line_.join("显示贴片", param));
    if (!isEditor) {
        onAdCloseDic[param] = std::move(onCloseCallBack);
        RequestAds(AdsType::ShowWaterFallPatch, param);
    } else if (onCloseCallBack) {
        onCloseCallBack();
        logInfo(line_.join("关闭贴片", param));
    }
}

// Only asks the host to close the ad. The stored close action waits for the host's onAdClose.
void AdsMgr::ClosePatchAd(int param) {
    logInfo(line_.join("关闭贴片", param));
    RequestAds(AdsType::CloseWaterFallPatch, param);
}

// The flag says paused, not shown: true closes the banner and false shows it, which is why
// ShowBanner passes false.
void AdsMgr::OnUpdateBannerPaused(bool pause, int param) {
    if (isDemoAPK) return;
    logInfo(line_.join(trueFalse(pause), "刷新banner", param));
    if (pause) {
        RequestAds(AdsType::CloseWaterFallBanner, param);
        logInfo(line_.join("关闭banner", param));
    } else {
        RequestAds(AdsType::ShowWaterFallBanner, param);
    }
}

void AdsMgr::ShowBanner(int param) { OnUpdateBannerPaused(false, param); }
void AdsMgr::CloseBanner(int param) { OnUpdateBannerPaused(true, param); }

void AdsMgr::ShowFloatIcon() {
    logInfo("打开悬浮icon");
    RequestAds(AdsType::ShowWaterFallFloatIconAd, m_FloatIconAdParam);
}

void AdsMgr::CloseFloatIcon() {
    logInfo("关闭悬浮icon");
    RequestAds(AdsType::CloseWaterFallFloatIconAd, m_FloatIconAdParam);
}

void AdsMgr::RequreFloatIcon() {
    if (isDemoAPK) return;
    ShowFloatIcon();
    OnUpdateBannerPaused(false, m_BannerAdParam1);
}

// ---------------------------------------------------------------- other host services

void AdsMgr::ShowToast(const std::string& str) {
    if (isDemoAPK) return;
    logInfo("ShowToast" + str);
    // Checked here so that a toast without a bridge is skipped quietly, where callHost would log
    // an error.
    if (ao) callHost({"showToast", {str}});
}

void AdsMgr::ShowPrivacyDialog(int type) {
    if (isDemoAPK) return;
    logInfo(type == 0 ? std::string("展示隐私协议0") : "展示适龄提示" + std::to_string(type));
    if (!isEditor) callHost({"showPrivacyDialog", {int32_t(type)}});
}

// When the platform handles quitting, the host is only told, and the engine is not asked to stop
// here.
void AdsMgr::Quit() {
    if (isDemoAPK) {
        engine().requestQuit();
        return;
    }
    if (isQuitByPlatform)
        callHost({"onQuitGame", {}});
    else
        engine().requestQuit();
}

void AdsMgr::Jump(int type) {
    if (isDemoAPK) return;
    callHost({"jump", {int32_t(type)}});
}

// The first item of the type is sent and later ones with the same type are ignored. A type that is
// not in the list sends nothing.
void AdsMgr::ReportTalkingDataEvent(TDDataType type, const std::string& desc) {
    for (const auto& item : tdDataItems) {
        if (item.type != type) continue;
        callHost({"tdEvent", {item.evtId, desc}});
        return;
    }
}

void AdsMgr::ReportTalkingDataEvent(TDDataType type) { ReportTalkingDataEvent(type, "1:1"); }

// Looks the bridge up itself instead of using ao, so it does not depend on start() having bound
// one. RealName does the same.
void AdsMgr::ShowPay(const std::string& productName, const std::string& productDesc, int amount, int param) {
    cc::HostBridge* activity = cc::HostBridge::of(engine());
    if (!activity) {
        logError("AdsMgr: no host activity; pay was not called");
        return;
    }
    activity->call({"pay", {productName, productDesc, int32_t(amount), int32_t(param)}});
}

void AdsMgr::RealName() {
    cc::HostBridge* activity = cc::HostBridge::of(engine());
    if (!activity) {
        logError("AdsMgr: no host activity; verified was not called");
        return;
    }
    activity->call({"verified", {}});
}

std::string AdsMgr::GetChannel() {
    if (isDemoAPK) return "";
    return callHost({"getChannel", {}});
}

// Deletes everything in the engine's settings store, not just what concerns ads.
void AdsMgr::Clear() {
    if (cc::SettingsStore* settings = engine().settings()) settings->deleteAll();
}

// ---------------------------------------------------------------- host callbacks

template <class F>
void AdsMgr::hostCallback(const char* operation, F&& body) {
    // Neither a stored action nor the parsing may throw out into the host's message dispatch, so
    // each failure ends here as a log line naming the operation.
    try {
        body();
    } catch (const std::exception& e) {
        logError(std::string("AdsMgr.") + operation + " failed: " + e.what());
    } catch (...) {
        logError(std::string("AdsMgr.") + operation + " failed");
    }
}

bool AdsMgr::readCallback(const char* operation, const std::string& json, CallBackJson& out) {
    std::string error;
    if (CallBackJson::parse(json, out, error)) return true;
    logError(line_.join("AdsMgr.", operation, ": payload ignored: ", error));
    return false;
}

namespace {

// The placement a callback names: its param as the host writes the number, in plain decimal with
// no sign, leading zero or escape ("101"; never "+101", "0101" or "\u0031\u0030\u0031").
bool placementOf(const CallBackJson& data, int32_t& key) {
    // The number is written out again and compared: "0101" parses to 101, comes back as "101" and
    // is refused. An escaped form decodes to the same text, so only the plainness flag can tell it
    // apart.
    return data.paramWrittenPlainly && cc::parseDecimalInt32(data.param, key) && data.param == std::to_string(key);
}

// Whether the callback is about a rewarded video, the only kind of ad that completes.
bool isRewardVideo(const CallBackJson& data) { return data.type == cc::adKindName(cc::AdKind::Reward); }

// Runs the action stored under the placement, if there is one and it is not empty.
bool runStored(std::map<int, Action>& dic, int32_t key, bool emptyAfter) {
    // Uses find instead of the index operator, so a placement number sent by the host cannot add
    // entries to the map.
    auto it = dic.find(key);
    if (it == dic.end()) return false;
    // Copied out first: the action may make a new request that replaces this very entry.
    Action action = it->second;
    // Emptied before the action runs; clearing it afterwards would wipe an action that a new
    // request had just stored.
    if (emptyAfter) it->second = {};
    // The entries start() prepares are empty until a request fills them, and count as nothing to
    // run.
    if (!action) return false;
    action();
    return true;
}

}  // namespace

// No action hangs on readiness; the payload is parsed only so that an unreadable one is logged.
void AdsMgr::onAdReady(const std::string& json) {
    hostCallback("onAdReady", [&] {
        CallBackJson data;
        readCallback("onAdReady", json, data);
    });
}

void AdsMgr::onAdShow(const std::string& json) {
    hostCallback("onAdShow", [&] {
        logInfo(line_.join("KQgorve_onAdShow:", json));
        CallBackJson data;
        int32_t key = 0;
        if (readCallback("onAdShow", json, data) && placementOf(data, key)) runStored(onAdShowDic, key, false);
    });
}

void AdsMgr::onAdClose(const std::string& json) {
    hostCallback("onAdClose", [&] {
        logInfo(line_.join("KQgorve_onAdClose:", json));
        CallBackJson data;
        int32_t key = 0;
        // The entry is emptied, so a close reported twice runs its action once per request.
        if (readCallback("onAdClose", json, data) && placementOf(data, key)) runStored(onAdCloseDic, key, true);
    });
}

void AdsMgr::onAdFailed(const std::string& json) {
    hostCallback("onAdFailed", [&] {
        logInfo(line_.join("KQgorve_onAdFailed:", json));
        CallBackJson data;
        if (!readCallback("onAdFailed", json, data)) return;
        if (data.param == std::to_string(m_RewardVideoAdParam)) ShowToast("暂无广告资源");
        int32_t key = 0;
        if (!placementOf(data, key)) return;
        // A video that failed was never watched: no completion reported later pays for it. Taken
        // away before the failure action runs, which may ask for the next video.
        if (isRewardVideo(data)) onAdCompleteDic.erase(key);
        runStored(onAdFailedDic, key, false);
    });
}

void AdsMgr::onAdClick(const std::string& json) {
    hostCallback("onAdClick", [&] { logInfo(line_.join("KQgorve_onAdClick:", json)); });
}

void AdsMgr::onAdComplete(const std::string& json) {
    hostCallback("onAdComplete", [&] {
        logInfo(line_.join("KQgorve_onAdComplete:", json));
        CallBackJson data;
        if (!readCallback("onAdComplete", json, data)) return;
        logInfo(line_.join("KQ :", data.type));
        logInfo(line_.join("KQ :", data.param));
        logInfo(line_.join("KQ :", data.msg));
        int32_t key = 0;
        if (!placementOf(data, key)) return;
        logError(line_.join("===>>>", key));
        // Three things must hold before anything is paid: a plainly written placement, the reward
        // type, and a completion stored by a request. Type "RewardVideo" with param "101" pays if
        // 101 was requested, while the same param with another type stops here.
        if (!isRewardVideo(data) || !onAdCompleteDic.count(key)) return;
        logError("===>>>1");
        logError("===>>>2");
        // The entry stays in the map after paying. A repeated message runs it again, but its
        // cleared flag makes it return without a second reward.
        if (runStored(onAdCompleteDic, key, false)) logError("===>>>3");
    });
}

// The raw text is logged before parsing, so a payload that is then refused can still be read in
// the log. The three payment handlers end here and change nothing in the game.
void AdsMgr::logPayment(const char* prefix, const std::string& json) {
    logInfo(prefix + json);
    payCallBackInfo data;
    std::string error;
    if (!payCallBackInfo::parse(json, data, error)) {
        logError(std::string("AdsMgr: payment payload ignored: ") + error);
        return;
    }
    logInfo(line_.join("KQ :", data.param));
    logInfo(line_.join("KQ :", data.msg));
}

void AdsMgr::paySuccess(const std::string& json) {
    hostCallback("paySuccess", [&] { logPayment("KQ_LOG_paySuccess : ", json); });
}

void AdsMgr::payFailed(const std::string& json) {
    hostCallback("payFailed", [&] { logPayment("KQ_LOG_payFailed : ", json); });
}

void AdsMgr::payCancel(const std::string& json) {
    hostCallback("payCancel", [&] { logPayment("KQ_LOG_payCancel : ", json); });
}
