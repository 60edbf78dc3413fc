#include "engine/services/host/AdAnswers.h"

#include <nlohmann/json.hpp>

namespace cc {

namespace {

struct MethodEntry {
    const char* name;
    AdMethod method;
};

const MethodEntry kAdMethods[] = {
    {"showBanner", {AdKind::Banner, true}},
    {"closeBanner", {AdKind::Banner, false}},
    {"showNativeBanner", {AdKind::Banner, true}},
    {"closeNativeBanner", {AdKind::Banner, false}},
    {"showWaterFallBannerAd", {AdKind::Banner, true}},
    {"closeWaterFallBannerAd", {AdKind::Banner, false}},
    {"showInterstitialAd", {AdKind::Interstitial, true}},
    {"showFullVideo", {AdKind::Interstitial, true}},
    {"showNativeInterstitialAd", {AdKind::Interstitial, true}},
    {"showSplashAd", {AdKind::Interstitial, true}},
    {"showMultipleNativeInterstitialAd", {AdKind::Interstitial, true}},
    {"showWaterFallInterstitialAd", {AdKind::Interstitial, true}},
    {"showRewardVideo", {AdKind::Reward, true}},
    {"showWaterFallRewardAd", {AdKind::Reward, true}},
    {"showNativePatch", {AdKind::Patch, true}},
    {"closeNativePatch", {AdKind::Patch, false}},
    {"showWaterFallPatchAd", {AdKind::Patch, true}},
    {"closeWaterFallPatchAd", {AdKind::Patch, false}},
    {"showWaterFallFloatIconAd", {AdKind::FloatIcon, true}},
    {"closeWaterFallFloatIconAd", {AdKind::FloatIcon, false}},
};

bool isFullScreen(AdKind k) { return k == AdKind::Reward || k == AdKind::Interstitial; }

}  // namespace

AdMethod adMethodOf(const std::string& method) {
    for (const auto& e : kAdMethods)
        if (method == e.name) return e.method;
    return {};
}

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::None: return "none";
        case AdKind::Reward: return "RewardVideo";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Banner: return "Banner";
        case AdKind::Patch: return "Patch";
        case AdKind::FloatIcon: return "FloatIcon";
    }
    return "?";
}

namespace {
// Texts that go into JSON as they are: printable ASCII without quotes or backslashes.
bool plainJsonText(const std::string& s) {
    for (char ch : s)
        if (ch < 0x20 || ch > 0x7e || ch == '"' || ch == '\\') return false;
    return true;
}
}  // namespace

std::string adCallbackJson(AdKind kind, const std::string& param, const std::string& msg) {
    if (!plainJsonText(param) || !plainJsonText(msg)) {
        nlohmann::json j = {{"type", adKindName(kind)}, {"param", param}, {"msg", msg}};
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // The usual answer (a placement number, a fixed message) is put together directly, in one
    // piece of memory, with the keys in the sorted order the JSON writer above uses.
    const char* type = adKindName(kind);
    std::string out;
    out.reserve(32 + msg.size() + param.size() + std::char_traits<char>::length(type));
    out.append("{\"msg\":\"").append(msg).append("\",\"param\":\"").append(param);
    out.append("\",\"type\":\"").append(type).append("\"}");
    return out;
}

HostMessage adCallback(const std::string& operation, AdKind kind, const std::string& param, const std::string& msg) {
    return {operation, adCallbackJson(kind, param, msg)};
}

std::vector<HostMessage> AdAnswerer::answer(const HostCall& call) {
    AdMethod m = adMethodOf(call.method);
    if (m.kind == AdKind::None) return {};
    bool hasParam = !call.args.empty();
    int32_t param = hostArgInt(call, 0);
    std::string p = hasParam ? std::to_string(param) : "";

    if (!m.shows) {
        if (!shown_.erase({m.kind, param})) return {};
        return {adCallback("onAdClose", m.kind, p)};
    }
    if (isFullScreen(m.kind)) {
        switch (mode_) {
            case AdsAnswer::Person: return {};
            case AdsAnswer::Fail: return {adCallback("onAdFailed", m.kind, p, "no ad")};
            case AdsAnswer::Close: return {adCallback("onAdShow", m.kind, p), adCallback("onAdClose", m.kind, p)};
            case AdsAnswer::Complete:
                if (m.kind == AdKind::Reward)
                    return {adCallback("onAdShow", m.kind, p), adCallback("onAdComplete", m.kind, p),
                            adCallback("onAdClose", m.kind, p)};
                return {adCallback("onAdShow", m.kind, p), adCallback("onAdClose", m.kind, p)};
        }
        return {};
    }
    if (mode_ == AdsAnswer::Fail) return {adCallback("onAdFailed", m.kind, p, "no ad")};
    if (!shown_.insert({m.kind, param}).second) return {};  // already up: the host refreshes it quietly
    return {adCallback("onAdShow", m.kind, p)};
}

}  // namespace cc
