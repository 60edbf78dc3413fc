#pragma once
// The callbacks a host answers an ad request with (which method is about which ad is in
// HostMethods.h). Shared by the hosts that answer by themselves (the desktop stand-in, and the scripted host when
// told to answer at once).
//
// A rewarded video is answered onAdShow, then onAdComplete and onAdClose when watched to the end,
// or only onAdClose when closed early; an interstitial onAdShow and onAdClose; a banner, patch or
// floating icon onAdShow when it appears and onAdClose when the game closes it; any ad that cannot
// be shown onAdFailed. Every callback carries the placement number of the request.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/host/HostCall.h"
#include "engine/services/host/HostMethods.h"
#include "engine/services/host/HostOptions.h"

namespace cc {

/// The name of the kind in the callbacks' "type" ("RewardVideo").
const char* adKindName(AdKind kind);

/// The message most callbacks of the stand-in hosts carry.
inline constexpr std::string_view kStandInMessage = "desktop stand-in";

/// One callback that answers an ad request; it carries the request's kind and placement.
struct AdReply {
    const char* operation;
    std::string_view msg = kStandInMessage;
};

/// The callbacks that answer one request, in the order they are sent.
struct AdAnswer {
    AdKind kind = AdKind::None;
    /// The request's placement in decimal; "" when the request had none.
    std::string param;
    std::span<const AdReply> callbacks;
};

/// {"type":KIND,"param":"PARAM","msg":MSG} — the payload of every ad callback — written into `out`,
/// replacing what it held; a text kept from one callback to the next costs no allocation.
void writeAdCallbackJson(AdKind kind, std::string_view param, std::string_view msg, std::string& out);

/// Answers ad requests at once by the rule of `mode`, and remembers which banners, patches and
/// icons are up so that closing one answers onAdClose once.
class AdAnswerer {
public:
    explicit AdAnswerer(AdsAnswer mode) : mode_(mode) { shown_.reserve(16); }

    /// The callbacks that answer `call` now. Full-screen ads (rewarded videos, interstitials) are
    /// answered only when the mode is not Person; banners, patches and icons in every mode.
    AdAnswer answer(const HostCall& call);

    using Placement = std::pair<AdKind, int32_t>;
    /// Whether the banner, patch or icon of this kind and placement is up.
    bool isShown(AdKind kind, int32_t param) const;
    /// Every banner, patch and icon that is up, ordered by kind and placement.
    const std::vector<Placement>& shown() const { return shown_; }
    AdsAnswer mode() const { return mode_; }

private:
    bool show(Placement p);   // false when it was up already
    bool close(Placement p);  // false when it was not up

    AdsAnswer mode_;
    std::vector<Placement> shown_;  // sorted; a few at most, in memory set aside at start
};

}  // namespace cc
