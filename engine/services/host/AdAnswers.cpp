#include "engine/services/host/AdAnswers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace cc {

namespace {

bool isFullScreen(AdKind k) { return k == AdKind::Reward || k == AdKind::Interstitial; }

}  // namespace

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
bool plainJsonText(std::string_view s) {
    for (char ch : s)
        if (ch < 0x20 || ch > 0x7e || ch == '"' || ch == '\\') return false;
    return true;
}

// The answers, by the rule of the mode; every callback but a failure says it comes from a stand-in.
const AdReply kFailed[] = {{"onAdFailed", "no ad"}};
const AdReply kShown[] = {{"onAdShow"}};
const AdReply kClosed[] = {{"onAdClose"}};
const AdReply kShownAndClosed[] = {{"onAdShow"}, {"onAdClose"}};
const AdReply kWatched[] = {{"onAdShow"}, {"onAdComplete"}, {"onAdClose"}};
}  // namespace

void writeAdCallbackJson(AdKind kind, std::string_view param, std::string_view msg, std::string& out) {
    const char* type = adKindName(kind);
    if (!plainJsonText(param) || !plainJsonText(msg)) {
        nlohmann::json j = {{"type", type}, {"param", std::string(param)}, {"msg", std::string(msg)}};
        out = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    // The usual answer (a placement number, a fixed message) is put together directly, with the
    // keys in the sorted order the JSON writer above uses.
    out.clear();
    out.append("{\"msg\":\"").append(msg).append("\",\"param\":\"").append(param);
    out.append("\",\"type\":\"").append(type).append("\"}");
}

bool AdAnswerer::isShown(AdKind kind, int32_t param) const {
    return std::binary_search(shown_.begin(), shown_.end(), Placement{kind, param});
}

bool AdAnswerer::show(Placement p) {
    auto at = std::lower_bound(shown_.begin(), shown_.end(), p);
    if (at != shown_.end() && *at == p) return false;
    shown_.insert(at, p);
    return true;
}

bool AdAnswerer::close(Placement p) {
    auto at = std::lower_bound(shown_.begin(), shown_.end(), p);
    if (at == shown_.end() || *at != p) return false;
    shown_.erase(at);
    return true;
}

AdAnswer AdAnswerer::answer(const HostCall& call) {
    AdMethod m = adMethodOf(call.method);
    if (m.kind == AdKind::None) return {};
    int32_t param = hostArgInt(call, 0);
    AdAnswer a{m.kind, call.args.empty() ? "" : std::to_string(param), {}};

    if (!m.shows) {
        if (close({m.kind, param})) a.callbacks = kClosed;
        return a;
    }
    if (isFullScreen(m.kind)) {
        switch (mode_) {
            case AdsAnswer::Person: break;
            case AdsAnswer::Fail: a.callbacks = kFailed; break;
            case AdsAnswer::Close: a.callbacks = kShownAndClosed; break;
            case AdsAnswer::Complete:
                if (m.kind == AdKind::Reward) a.callbacks = kWatched;
                else a.callbacks = kShownAndClosed;
                break;
        }
        return a;
    }
    if (mode_ == AdsAnswer::Fail) a.callbacks = kFailed;
    else if (show({m.kind, param})) a.callbacks = kShown;  // already up: the host refreshes it quietly
    return a;
}

}  // namespace cc
