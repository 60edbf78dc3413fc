#pragma once
// The host app of the desktop release, drawn over the game. It implements every host method the
// game calls, by name, and answers the way the game relies on. The desktop has no ad network:
//   - banner, patch, floating icon and interstitial requests are answered as an SDK with no fill
//     answers them, onAdFailed at once, and nothing is drawn;
//   - a rewarded video, which the player asked for to earn something, is a stand-in: a full-screen
//     overlay that says what it is and what watching it earns, with a countdown on real time and a
//     close button; it answers onAdShow, then onAdComplete when the countdown ends and onAdClose
//     when closed, or only onAdClose when closed early; a second full-screen ad while one is up
//     answers onAdFailed;
//   - toasts, the privacy agreement, the age notice, the payment sheet and the quit dialog are real
//     dialogs; the quit dialog ends the app only when the player confirms.
// With adsPreview every placement is drawn where a phone shows it, for checking layouts: the
// banner, the patch and the floating icon answer onAdShow when they appear and onAdClose when they
// go; an interstitial covers the screen and can be closed once its countdown has run.
// The banner, the patch, the floating icon and the toasts go where the game's layout puts them
// (HostOverlaySlot.h); a placement the scene gives no place has the phone's usual spot.
// With an AdsAnswer other than Person every ad is answered at once, with nothing drawn, for
// headless runs. The getChannel result is the run's channel.
//
// Modal elements (full-screen ads and dialogs) take every pointer press and key of the frame;
// the others take only presses that land on them. Escape closes the topmost modal element as the
// phone's back key would.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/host/AdAnswers.h"
#include "engine/services/host/HostBackend.h"
#include "engine/services/host/HostOptions.h"
#include "engine/services/host/HostOverlaySlot.h"
#include "engine/services/host/desktop/HostOverlay.h"

namespace cc {

class DesktopHost : public HostBackend {
public:
    /// Real seconds a rewarded video plays before it counts as watched.
    static constexpr float kRewardSeconds = 5.0f;
    /// Real seconds before a previewed interstitial can be closed.
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr float kToastSeconds = 2.0f;

    /// Where a placement goes, in canvas pixels, when the scene has no slot for it: the banner
    /// along the bottom edge, the patch at the left, the floating icon at the right edge, the
    /// newest toast low in the middle.
    static constexpr PixelRect kDefaultBanner{340, 664, 600, 56};
    static constexpr PixelRect kDefaultPatch{12, 280, 256, 160};
    static constexpr PixelRect kDefaultFloatIcon{1180, 316, 88, 88};
    static constexpr PixelRect kDefaultToast{390, 560, 500, 50};

    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost() override;

    std::string call(const HostCall& call) override;
    void frameBegin(Engine& engine) override;
    void lateFrame(Engine& engine) override;

    /// Everything the host shows now, bottom first, in canvas pixels.
    std::vector<OverlayElement> overlay() const;
    /// Acts as a click on the overlay at `canvasPoint` would. Returns whether the host took it.
    bool click(Engine& engine, Vec2 canvasPoint);
    /// Acts as the back key would. Returns whether the host took it.
    bool back(Engine& engine);
    /// Whether a full-screen ad or a dialog is up.
    bool modal() const { return ad_.has_value() || !dialogs_.empty(); }
    /// Where that placement is drawn now: the scene's slot for it, else its default.
    PixelRect placement(HostPlacement p) const;

private:
    struct FullScreenAd {
        AdKind kind = AdKind::Reward;
        std::string param;
        float remaining = 0;  // real seconds of the countdown left
        bool watched = false; // a video played to the end, an interstitial that may be closed
    };
    enum class DialogKind { Privacy, AgeNotice, Quit, Pay };
    struct Dialog {
        DialogKind kind;
        std::string body;
        std::string payParam;
    };
    struct Toast {
        std::string text;
        float remaining;
    };

    void requestAd(const HostCall& call, AdMethod ad);
    void showFullScreen(AdKind kind, const std::string& param);
    void closeFullScreen();
    void payment(const HostCall& call);
    void closeDialog(Engine& engine, bool confirmed);
    void clickPersistent(const std::string& action);
    void attachPainter(Engine& engine);
    /// Reads the scene's slots again, when something that goes in one is up.
    void findPlacements(const Engine& engine);
    void addAdElements(std::vector<OverlayElement>& out) const;
    void addFullScreenElements(std::vector<OverlayElement>& out) const;
    void addDialogElements(std::vector<OverlayElement>& out) const;

    HostOptions options_;
    AdAnswerer answerer_;
    std::optional<FullScreenAd> ad_;
    std::vector<Dialog> dialogs_;  // the last one is on top
    std::vector<Toast> toasts_;
    std::map<HostPlacement, PixelRect> placements_;  // the scene's slots, as of the last look
    bool pressedOnHost_ = false;
    bool painterAttached_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cc
