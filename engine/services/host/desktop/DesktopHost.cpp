/*
 * Answers the game's host calls on a desktop by showing toasts, dialogs and ads in an overlay of
 * its own. A call changes the toasts, the dialogs, the full-screen ad or the answerer's list of
 * shown ads; overlay() then builds the elements from that state, both for painting and for finding
 * what a click hit. Each frame, frameBegin takes the input meant for the host before the game sees
 * it, and lateFrame runs the countdowns. What the player does goes back to the game as ad
 * callbacks or payment messages.
 */
#include "engine/services/host/desktop/DesktopHost.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/host/HostMethods.h"

namespace cc {

namespace {

const Color kShade = {0, 0, 0, 0.72f};
const Color kPanel = Color::rgba8(38, 42, 56);  // opaque: the game behind a dialog must not show through
const Color kButton = Color::rgba8(70, 130, 220);
const Color kQuietButton = Color::rgba8(96, 100, 112);
// Previewed placements are a loud magenta, a colour the game itself never uses.
const Color kPreviewFill = Color::rgba8(224, 0, 224, 235);
const Color kDark = Color::rgba8(30, 30, 30);
const Color kNote = {1, 0.85f, 0.3f, 1};

const char* const kPrivacyText =
    "Crashcourse 桌面版不收集、不上传任何个人信息，也不接入广告或统计服务。"
    "游戏进度、设置和日志只保存在本机的数据目录中，删除该目录即可全部清除。";
const char* const kAgeNoticeText =
    "本游戏适合 8 周岁及以上的玩家。游戏中的碰撞、骨折均为卡通化的物理效果，不含真实血腥内容。"
    "请合理安排游戏时间，注意休息。";

// Going through the JSON library escapes quotes and line breaks in either text, and the replace
// handler keeps invalid UTF-8 from throwing.
std::string payPayload(const std::string& param, const std::string& msg) {
    nlohmann::json j = {{"param", param}, {"msg", msg}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Has a transparent fill and an empty action, so it shows only text and a click on it triggers
// nothing.
OverlayElement label(PixelRect r, std::string text, float size, Color color = {1, 1, 1, 1}) {
    return {r, {0, 0, 0, 0}, std::move(text), size, color, ""};
}

// The action is the string click() gets back for this element, so it must be one that click() or
// clickPersistent() understands.
OverlayElement button(PixelRect r, std::string text, std::string action, Color fill = kButton) {
    return {r, fill, std::move(text), 24, {1, 1, 1, 1}, std::move(action)};
}

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options) : options_(options), answerer_(options.ads) {}

// The painter stays registered with the renderer and shares this flag; once it is false, the
// painter returns without touching the destroyed host.
DesktopHost::~DesktopHost() { *alive_ = false; }

// ---------------------------------------------------------------- outbound

std::string DesktopHost::call(const HostCall& c) {
    // The level is tested first so that the call's text is not built when nobody logs it.
    if (logWanted(LogLevel::Debug)) logDebug("desktop host: " + c.toString());
    const std::string& m = c.method;
    if (m == "getChannel") return options_.channel;
    // A search with rfind from position 0 can match only at the start, so this accepts any name
    // beginning with initWaterFall. These calls succeed and do nothing.
    if (m.rfind("initWaterFall", 0) == 0 || m == "getWaterFallSetting" || m == "tdEvent") return "";

    AdMethod ad = adMethodOf(m);
    // Ad calls return an empty text at once; the outcome reaches the game separately, as
    // callbacks.
    if (ad.kind != AdKind::None) {
        requestAd(c, ad);
        return "";
    }
    if (m == "showToast") {
        toasts_.push_back({hostArgText(c, 0), kToastSeconds});
    } else if (m == "onQuitGame") {
        dialogs_.push_back({DialogKind::Quit, "确定要退出游戏吗？", ""});
    } else if (m == "showPrivacyDialog") {
        // 0 or a missing argument opens the privacy text, any other number the age notice.
        DialogKind kind = hostArgInt(c, 0) == 0 ? DialogKind::Privacy : DialogKind::AgeNotice;
        // A second tap on the same button while its text is open does not stack a copy.
        bool open = std::any_of(dialogs_.begin(), dialogs_.end(), [&](const Dialog& d) { return d.kind == kind; });
        if (!open) dialogs_.push_back({kind, kind == DialogKind::Privacy ? kPrivacyText : kAgeNoticeText, ""});
    } else if (m == "jump") {
        // The desktop release has no store page or other app to jump to.
    } else if (m == "pay") {
        payment(c);
    } else if (m == "verified") {
        toasts_.push_back({"桌面版无需实名认证", kToastSeconds});
    } else {
        // An unknown name is an error rather than an empty result, so a misspelt method does not
        // go unnoticed.
        throw HostCallError("the desktop host has no method " + m);
    }
    return "";
}

void DesktopHost::requestAd(const HostCall& c, AdMethod ad) {
    // Sent back with the callbacks so the game can tell which request they belong to; empty when
    // the call had no arguments.
    std::string param = c.args.empty() ? "" : std::to_string(hostArgInt(c, 0));
    bool fullScreen = ad.kind == AdKind::Reward || ad.kind == AdKind::Interstitial;
    bool drawn = ad.kind == AdKind::Reward || options_.adsPreview;
    // A preset answer comes before all the drawing rules, so such a run does not open an ad that
    // waits for a person.
    if (options_.ads != AdsAnswer::Person) return sendAdAnswer(answerer_.answer(c));
    if (!drawn) {
        // Without the preview only rewarded videos are drawn. Showing another kind is reported as
        // failed, while closing one is silently dropped because nothing is on screen.
        if (ad.shows) sendAdCallback("onAdFailed", ad.kind, param, "no fill");
        return;
    }
    // Banners, patches and icons are kept by the answerer, whose shown() list overlay() draws
    // from.
    if (!fullScreen) return sendAdAnswer(answerer_.answer(c));
    // There is one full-screen place: the ad already there carries on, and the new request fails.
    if (ad_) return sendAdCallback("onAdFailed", ad.kind, param, "another ad is on screen");
    showFullScreen(ad.kind, param);
}

void DesktopHost::payment(const HostCall& c) {
    // The fourth argument identifies the payment and comes back as param in whichever result is
    // sent.
    std::string param = std::to_string(hostArgInt(c, 3));
    // Each preset answer returns from here with its result; Person leaves the switch and opens the
    // dialog below.
    switch (options_.ads) {
        case AdsAnswer::Person: break;
        case AdsAnswer::Complete: return sendToGame("paySuccess", payPayload(param, "desktop stand-in"));
        case AdsAnswer::Close: return sendToGame("payCancel", payPayload(param, "desktop stand-in"));
        case AdsAnswer::Fail: return sendToGame("payFailed", payPayload(param, "desktop stand-in"));
    }
    std::string body = hostArgText(c, 0) + "\n" + hostArgText(c, 1) + "\n金额 " + std::to_string(hostArgInt(c, 2));
    dialogs_.push_back({DialogKind::Pay, body, param});
}

void DesktopHost::showFullScreen(AdKind kind, const std::string& param) {
    ad_ = FullScreenAd{kind, param, kind == AdKind::Reward ? kRewardSeconds : kInterstitialSeconds, false};
    sendAdCallback("onAdShow", kind, param);
}

void DesktopHost::closeFullScreen() {
    if (!ad_) return;
    // Copied because reset() destroys the kind and param that the callback needs.
    FullScreenAd closed = *ad_;
    ad_.reset();
    sendAdCallback("onAdClose", closed.kind, closed.param);
}

// ---------------------------------------------------------------- frame

void DesktopHost::attachPainter(Engine& engine) {
    // This runs every frame until a renderer exists, and the flag then keeps a second painter from
    // being added.
    if (painterAttached_) return;
    RenderSystem* render = engine.system<RenderSystem>();
    if (!render) return;
    painterAttached_ = true;
    // The elements are rebuilt at each painting, so a change of state shows without any
    // notification.
    render->addPainter(RenderSystem::kOverlayLayer, [this, alive = alive_](DrawList& list, const Letterbox& view) {
        if (*alive) paintOverlay(list, view, overlay());
    });
}

void DesktopHost::findPlacements(const Engine& engine) {
    // Only toasts and the ads in shown() use placements, so the scene is not searched while there
    // are none.
    if (answerer_.shown().empty() && toasts_.empty()) placements_.clear();
    else placements_ = hostOverlayPlacements(engine);
}

PixelRect DesktopHost::placement(HostPlacement p) const {
    auto it = placements_.find(p);
    // The scene's own slot comes first; the fixed rectangles below serve a scene that gives none.
    if (it != placements_.end()) return it->second;
    switch (p) {
    case HostPlacement::Banner: return kDefaultBanner;
    case HostPlacement::Patch: return kDefaultPatch;
    case HostPlacement::FloatIcon: return kDefaultFloatIcon;
    case HostPlacement::Toasts: return kDefaultToast;
    }
    return kDefaultToast;
}

void DesktopHost::frameBegin(Engine& engine) {
    attachPainter(engine);
    findPlacements(engine);  // a scene loaded at the end of the last frame has slots of its own
    Input& in = engine.input();
    bool consumed = false;
    // Escape is taken only while something modal is open; otherwise the game receives it as usual.
    if (in.keyDown(Key::Escape) && modal()) consumed = back(engine);
    // A press anywhere counts as the host's while something is modal, otherwise only one on an
    // overlay element. The flag remembers this, because the release may come frames later and
    // somewhere else.
    if (in.pointerWentDown() && (modal() || overlayCovers(overlay(), in.pointer()))) {
        pressedOnHost_ = true;
        consumed = true;
    }
    // Only a press that began on the host can click. Pressing on the game and releasing over a
    // banner does nothing here, and the action is chosen by where the pointer is released.
    if (in.pointerWentUp() && pressedOnHost_) {
        pressedOnHost_ = false;
        click(engine, in.pointer());
        consumed = true;
    }
    // Blocks input even in frames without a press or key, so nothing reaches the game behind a
    // dialog.
    if (modal()) consumed = true;
    // The game must not see a press, release or key the host has taken.
    if (consumed) in.endFrame();
}

void DesktopHost::lateFrame(Engine& engine) {
    findPlacements(engine);  // after the frame's updates moved the game's layout, before drawing
    // Unscaled time keeps countdowns and toasts running while the game has slowed or stopped its
    // own clock.
    float dt = engine.time().unscaledDeltaTime;
    // watched ends the countdown for good, so the reward callback goes out once per video.
    if (ad_ && !ad_->watched) {
        ad_->remaining -= dt;
        if (ad_->remaining <= 0) {
            // An overshoot such as -0.01 would make the progress bar longer than its track, so it
            // is set back to zero.
            ad_->remaining = 0;
            ad_->watched = true;
            if (ad_->kind == AdKind::Reward) sendAdCallback("onAdComplete", AdKind::Reward, ad_->param);
        }
    }
    for (auto& t : toasts_) t.remaining -= dt;
    std::erase_if(toasts_, [](const Toast& t) { return t.remaining <= 0; });
}

// ---------------------------------------------------------------- interaction

bool DesktopHost::back(Engine& engine) {
    // Dialogs are drawn over an ad, so they are closed first. Going back counts as cancelling,
    // which for a payment sends payCancel.
    if (!dialogs_.empty()) {
        closeDialog(engine, false);
        return true;
    }
    if (ad_) {
        // An interstitial's countdown cannot be skipped; a video can, without its reward.
        if (ad_->kind == AdKind::Reward || ad_->watched) closeFullScreen();
        // Returns true even if the ad stayed open, so the key does not pass through to the game.
        return true;
    }
    return false;
}

bool DesktopHost::click(Engine& engine, Vec2 canvasPoint) {
    std::vector<OverlayElement> elements = overlay();
    std::string action = overlayActionAt(elements, canvasPoint);
    // Worked out before the action runs, since closing a dialog or an ad can change what modal()
    // says.
    bool taken = modal() || overlayCovers(elements, canvasPoint);
    if (action == "ad.close") {
        closeFullScreen();
    } else if (action == "dialog.ok" || action == "dialog.cancel") {
        closeDialog(engine, action == "dialog.ok");
    } else if (!action.empty()) {
        clickPersistent(action);
    }
    return taken;
}

void DesktopHost::closeDialog(Engine& engine, bool confirmed) {
    if (dialogs_.empty()) return;
    // Copied because pop_back() destroys it while its kind and payment number are still needed.
    // The last dialog is the one on top.
    Dialog d = dialogs_.back();
    dialogs_.pop_back();
    if (d.kind == DialogKind::Quit && confirmed) engine.requestQuit();
    // A payment reports either outcome, so the game is not left waiting. The privacy and age texts
    // just close.
    if (d.kind == DialogKind::Pay)
        sendToGame(confirmed ? "paySuccess" : "payCancel", payPayload(d.payParam, "desktop stand-in"));
}

void DesktopHost::clickPersistent(const std::string& action) {
    // Actions read "<what>:<kind number>:<placement>".
    size_t first = action.find(':'), second = action.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) return;
    std::string what = action.substr(0, first);
    // In "close:4:101" the colons are at 5 and 7, which gives kind 4, a patch, and placement 101.
    // stoi throws on anything but a number, so addAdElements must keep writing both parts as
    // digits.
    auto kind = AdKind(std::stoi(action.substr(first + 1, second - first - 1)));
    int32_t param = std::stoi(action.substr(second + 1));
    if (what == "click") {
        sendAdCallback("onAdClick", kind, std::to_string(param));
    } else if (what == "close") {
        // Closing by hand is turned into the call the game itself would make,
        // closeWaterFallPatchAd for a patch. A kind without such a method is ignored.
        if (const char* closer = waterfallCloserOf(kind)) sendAdAnswer(answerer_.answer({closer, {param}}));
    }
}

// ---------------------------------------------------------------- what is shown

std::vector<OverlayElement> DesktopHost::overlay() const {
    // Elements go in from back to front: placed ads, the full-screen ad, toasts, then dialogs.
    // Changing the order would change what covers what.
    std::vector<OverlayElement> out;
    addAdElements(out);
    addFullScreenElements(out);
    // The newest toast in the toasts' place, older ones stacked above it.
    const PixelRect toast = placement(HostPlacement::Toasts);
    // With three toasts the last has offset 0 and the first sits two steps higher, each step being
    // a toast's height plus an 8-pixel gap.
    for (size_t i = 0; i < toasts_.size(); ++i)
        out.push_back({{toast.x, toast.y - (toast.h + 8.0f) * float(toasts_.size() - 1 - i), toast.w, toast.h},
                       {0, 0, 0, 0.78f}, toasts_[i].text, 24, {1, 1, 1, 1}, ""});
    addDialogElements(out);
    return out;
}

void DesktopHost::addAdElements(std::vector<OverlayElement>& out) const {
    const PixelRect banner = placement(HostPlacement::Banner), patch = placement(HostPlacement::Patch),
                    icon = placement(HostPlacement::FloatIcon);
    for (auto [kind, param] : answerer_.shown()) {
        // The kind and placement part of the action, in the form clickPersistent takes apart.
        std::string id = std::to_string(int(kind)) + ":" + std::to_string(param);
        std::string number = std::to_string(param);
        if (kind == AdKind::Banner) {
            out.push_back({banner, kPreviewFill, "横幅广告位 " + number + "（预览）", 24, {1, 1, 1, 1},
                           "click:" + id});
        } else if (kind == AdKind::Patch) {
            out.push_back({patch, kPreviewFill, "贴片广告位 " + number + "\n（预览）", 24, {1, 1, 1, 1},
                           "click:" + id});
            // Added after the patch it lies on. The 44 is its own width of 40 plus a 4-pixel
            // margin to the patch's right edge.
            out.push_back(button({patch.x + patch.w - 44, patch.y + 4, 40, 40}, "×", "close:" + id, kDark));
        } else if (kind == AdKind::FloatIcon) {
            out.push_back({icon, kPreviewFill, "悬浮\n广告位", 20, {1, 1, 1, 1}, "click:" + id});
        }
    }
}

void DesktopHost::addFullScreenElements(std::vector<OverlayElement>& out) const {
    if (!ad_) return;
    out.push_back({{0, 0, 1280, 720}, kShade, "", 24, {1, 1, 1, 1}, ""});
    if (ad_->kind == AdKind::Interstitial) {
        out.push_back({{200, 90, 880, 540}, kPreviewFill, "插屏广告位 " + ad_->param + "（预览）", 40, {1, 1, 1, 1}, ""});
        // The close button exists only once the countdown is over, the same rule back() applies to
        // the key. Rounding up shows 1 for the last 0.2 seconds instead of 0.
        if (ad_->watched)
            out.push_back(button({960, 104, 104, 48}, "关闭", "ad.close", kQuietButton));
        else
            out.push_back(label({900, 104, 164, 48}, std::to_string(int(std::ceil(ad_->remaining))) + " 秒后可关闭", 22));
        return;
    }
    // The rewarded video: the player chose it, so it says plainly what it is and what it earns.
    out.push_back({{200, 90, 880, 540}, kPanel, "", 24, {1, 1, 1, 1}, ""});
    out.push_back(label({200, 130, 880, 70}, "观看视频领取奖励", 40));
    out.push_back(label({240, 220, 800, 130}, "桌面版没有广告平台，这段示意视频代替广告播放。\n看完即可获得你选择的奖励。", 26));
    std::string status = ad_->watched ? std::string("奖励已发放，可以关闭了")
                                      : "还需观看 " + std::to_string(int(std::ceil(ad_->remaining))) +
                                            " 秒，提前关闭没有奖励";
    out.push_back(label({200, 380, 880, 80}, status, 30, kNote));
    // How much of the video has played.
    float played = 1.0f - ad_->remaining / kRewardSeconds;
    out.push_back({{240, 500, 800, 14}, kQuietButton, "", 24, {1, 1, 1, 1}, ""});
    // Skipped at the very start, when the width would be zero; halfway through the video the bar
    // is 400 of the 800 pixels.
    if (played > 0) out.push_back({{240, 500, 800 * played, 14}, kNote, "", 24, {1, 1, 1, 1}, ""});
    // Offered from the start, unlike an interstitial's. Closing early sends onAdClose without the
    // onAdComplete that lateFrame sends at the end.
    out.push_back(button({960, 104, 104, 48}, ad_->watched ? "关闭" : "跳过", "ad.close", kQuietButton));
}

void DesktopHost::addDialogElements(std::vector<OverlayElement>& out) const {
    // Oldest first, so the newest dialog ends up on top, and that is the one closeDialog removes.
    for (const auto& d : dialogs_) {
        out.push_back({{0, 0, 1280, 720}, kShade, "", 24, {1, 1, 1, 1}, ""});
        out.push_back({{340, 170, 600, 380}, kPanel, "", 24, {1, 1, 1, 1}, ""});
        const char* title = d.kind == DialogKind::Privacy     ? "隐私协议"
                            : d.kind == DialogKind::AgeNotice ? "适龄提示"
                            : d.kind == DialogKind::Quit      ? "退出游戏"
                                                              : "支付（模拟）";
        out.push_back(label({340, 186, 600, 56}, title, 34));
        out.push_back(label({370, 250, 540, 180}, d.body, 24));
        // Only quitting and paying need a decision. The other two have a single button, whose
        // dialog.ok does no more than close the text.
        if (d.kind == DialogKind::Quit || d.kind == DialogKind::Pay) {
            out.push_back(button({420, 460, 190, 60}, d.kind == DialogKind::Quit ? "退出" : "支付", "dialog.ok"));
            out.push_back(button({670, 460, 190, 60}, "取消", "dialog.cancel", kQuietButton));
        } else {
            out.push_back(button({545, 460, 190, 60}, d.kind == DialogKind::Privacy ? "同意" : "知道了", "dialog.ok"));
        }
    }
}

}  // namespace cc
