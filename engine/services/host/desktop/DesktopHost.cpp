#include "engine/services/host/desktop/DesktopHost.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc {

namespace {

const Color kShade = {0, 0, 0, 0.72f};
const Color kPanel = Color::rgba8(38, 42, 56, 245);
const Color kButton = Color::rgba8(70, 130, 220);
const Color kQuietButton = Color::rgba8(96, 100, 112);
const Color kAdFill = Color::rgba8(230, 190, 60, 235);
const Color kDark = Color::rgba8(30, 30, 30);
const char* const kStandIn = "桌面模拟宿主 · 非真实广告";

std::string payPayload(const std::string& param, const std::string& msg) {
    nlohmann::json j = {{"param", param}, {"msg", msg}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

OverlayElement label(PixelRect r, std::string text, float size, Color color = {1, 1, 1, 1}) {
    return {r, {0, 0, 0, 0}, std::move(text), size, color, ""};
}

OverlayElement button(PixelRect r, std::string text, std::string action, Color fill = kButton) {
    return {r, fill, std::move(text), 24, {1, 1, 1, 1}, std::move(action)};
}

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options) : options_(options), answerer_(options.ads) {}

DesktopHost::~DesktopHost() { *alive_ = false; }

// ---------------------------------------------------------------- outbound

std::string DesktopHost::call(const HostCall& c) {
    logDebug("desktop host: " + c.toString());
    const std::string& m = c.method;
    if (m == "getChannel") return options_.channel;
    if (m.rfind("initWaterFall", 0) == 0 || m == "getWaterFallSetting" || m == "tdEvent") return "";

    AdMethod ad = adMethodOf(m);
    if (ad.kind != AdKind::None) {
        bool fullScreen = ad.kind == AdKind::Reward || ad.kind == AdKind::Interstitial;
        std::string param = c.args.empty() ? "" : std::to_string(hostArgInt(c, 0));
        if (!fullScreen || options_.ads != AdsAnswer::Person)
            answer(answerer_.answer(c));
        else if (ad_)
            answer({adCallback("onAdFailed", ad.kind, param, "another ad is on screen")});
        else
            showFullScreen(ad.kind, param);
        return "";
    }
    if (m == "showToast") {
        toasts_.push_back({hostArgText(c, 0), kToastSeconds});
    } else if (m == "onQuitGame") {
        dialogs_.push_back({DialogKind::Quit, "确定要退出游戏吗？", ""});
    } else if (m == "showPrivacyDialog") {
        if (hostArgInt(c, 0) == 0)
            dialogs_.push_back({DialogKind::Privacy, "这里是隐私协议。桌面版不收集任何个人信息。", ""});
        else
            dialogs_.push_back({DialogKind::AgeNotice, "本游戏适合 8 岁以上的玩家。", ""});
    } else if (m == "jump") {
        toasts_.push_back({"跳转 " + std::to_string(hostArgInt(c, 0)) + "（模拟宿主）", kToastSeconds});
    } else if (m == "pay") {
        payment(c);
    } else if (m == "verified") {
        toasts_.push_back({"实名认证已通过（模拟宿主）", kToastSeconds});
    } else {
        throw HostCallError("the desktop host has no method " + m);
    }
    return "";
}

void DesktopHost::payment(const HostCall& c) {
    std::string param = std::to_string(hostArgInt(c, 3));
    switch (options_.ads) {
        case AdsAnswer::Person: break;
        case AdsAnswer::Complete: return sendToGame("paySuccess", payPayload(param, "desktop stand-in"));
        case AdsAnswer::Close: return sendToGame("payCancel", payPayload(param, "desktop stand-in"));
        case AdsAnswer::Fail: return sendToGame("payFailed", payPayload(param, "desktop stand-in"));
    }
    std::string body = hostArgText(c, 0) + "\n" + hostArgText(c, 1) + "\n金额 " + std::to_string(hostArgInt(c, 2));
    dialogs_.push_back({DialogKind::Pay, body, param});
}

void DesktopHost::answer(const std::vector<HostMessage>& messages) {
    for (const auto& msg : messages) sendToGame(msg.operation, msg.json);
}

void DesktopHost::showFullScreen(AdKind kind, const std::string& param) {
    ad_ = FullScreenAd{kind, param, kind == AdKind::Reward ? kRewardSeconds : 0.0f, false};
    answer({adCallback("onAdShow", kind, param)});
}

void DesktopHost::closeFullScreen() {
    if (!ad_) return;
    FullScreenAd closed = *ad_;
    ad_.reset();
    answer({adCallback("onAdClose", closed.kind, closed.param)});
}

// ---------------------------------------------------------------- frame

void DesktopHost::attachPainter(Engine& engine) {
    if (painterAttached_) return;
    RenderSystem* render = engine.system<RenderSystem>();
    if (!render) return;
    painterAttached_ = true;
    render->addPainter(RenderSystem::kOverlayLayer, [this, alive = alive_](DrawList& list, const Letterbox& view) {
        if (*alive) paintOverlay(list, view, overlay());
    });
}

void DesktopHost::frameBegin(Engine& engine) {
    attachPainter(engine);
    Input& in = engine.input();
    bool consumed = false;
    if (in.keyDown(Key::Escape) && modal()) consumed = back(engine);
    if (in.pointerWentDown() && (modal() || overlayCovers(overlay(), in.pointer()))) {
        pressedOnHost_ = true;
        consumed = true;
    }
    if (in.pointerWentUp() && pressedOnHost_) {
        pressedOnHost_ = false;
        click(engine, in.pointer());
        consumed = true;
    }
    if (modal()) consumed = true;
    // The game must not see a press, release or key the host has taken.
    if (consumed) in.endFrame();
}

void DesktopHost::lateFrame(Engine& engine) {
    float dt = engine.time().unscaledDeltaTime;
    if (ad_ && ad_->kind == AdKind::Reward && !ad_->watched) {
        ad_->remaining -= dt;
        if (ad_->remaining <= 0) {
            ad_->remaining = 0;
            ad_->watched = true;
            answer({adCallback("onAdComplete", AdKind::Reward, ad_->param)});
        }
    }
    for (auto& t : toasts_) t.remaining -= dt;
    std::erase_if(toasts_, [](const Toast& t) { return t.remaining <= 0; });
}

// ---------------------------------------------------------------- interaction

bool DesktopHost::back(Engine& engine) {
    if (!dialogs_.empty()) {
        closeDialog(engine, false);
        return true;
    }
    if (ad_) {
        closeFullScreen();
        return true;
    }
    return false;
}

bool DesktopHost::click(Engine& engine, Vec2 canvasPoint) {
    std::vector<OverlayElement> elements = overlay();
    std::string action = overlayActionAt(elements, canvasPoint);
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
    Dialog d = dialogs_.back();
    dialogs_.pop_back();
    if (d.kind == DialogKind::Quit && confirmed) engine.requestQuit();
    if (d.kind == DialogKind::Pay)
        sendToGame(confirmed ? "paySuccess" : "payCancel", payPayload(d.payParam, "desktop stand-in"));
}

void DesktopHost::clickPersistent(const std::string& action) {
    // Actions read "<what>:<kind number>:<placement>".
    size_t first = action.find(':'), second = action.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) return;
    std::string what = action.substr(0, first);
    auto kind = AdKind(std::stoi(action.substr(first + 1, second - first - 1)));
    int32_t param = std::stoi(action.substr(second + 1));
    if (what == "click") {
        answer({adCallback("onAdClick", kind, std::to_string(param))});
    } else if (what == "close") {
        const char* closer = kind == AdKind::Patch ? "closeWaterFallPatchAd"
                             : kind == AdKind::Banner ? "closeWaterFallBannerAd"
                                                      : "closeWaterFallFloatIconAd";
        answer(answerer_.answer({closer, {param}}));
    }
}

// ---------------------------------------------------------------- what is shown

std::vector<OverlayElement> DesktopHost::overlay() const {
    std::vector<OverlayElement> out;
    addAdElements(out);
    for (size_t i = 0; i < toasts_.size(); ++i)
        out.push_back({{390, 560.0f - 58.0f * float(toasts_.size() - 1 - i), 500, 50}, {0, 0, 0, 0.78f},
                       toasts_[i].text, 24, {1, 1, 1, 1}, ""});
    addDialogElements(out);
    // Under the HUD's coin box, where it hides nothing the player reads.
    if (!out.empty()) out.push_back({{8, 96, 300, 30}, {0.7f, 0.1f, 0.1f, 0.9f}, kStandIn, 18, {1, 1, 1, 1}, ""});
    return out;
}

void DesktopHost::addAdElements(std::vector<OverlayElement>& out) const {
    for (auto [kind, param] : answerer_.shown()) {
        std::string id = std::to_string(int(kind)) + ":" + std::to_string(param);
        if (kind == AdKind::Banner) {
            // A phone banner's strip along the bottom edge, below the round's power bar.
            out.push_back({{340, 664, 600, 56}, kAdFill, "横幅广告 " + std::to_string(param) + "（模拟）", 24, kDark,
                           "click:" + id});
        } else if (kind == AdKind::Patch) {
            // Left of the end panel's card, so its buttons stay free.
            out.push_back({{12, 300, 256, 160}, kAdFill, "贴片广告 " + std::to_string(param) + "\n（模拟）", 24, kDark,
                           "click:" + id});
            out.push_back(button({224, 304, 40, 40}, "×", "close:" + id, kDark));
        } else if (kind == AdKind::FloatIcon) {
            out.push_back({{1180, 250, 88, 88}, kAdFill, "悬浮\n广告", 20, kDark, "click:" + id});
        }
    }
    if (!ad_) return;
    out.push_back({{0, 0, 1280, 720}, kShade, "", 24, {1, 1, 1, 1}, ""});
    out.push_back({{200, 90, 880, 540}, kPanel, "", 24, {1, 1, 1, 1}, ""});
    bool reward = ad_->kind == AdKind::Reward;
    out.push_back(label({200, 130, 880, 70}, reward ? "激励视频（模拟）" : "插屏广告（模拟）", 40));
    out.push_back(label({200, 230, 880, 120}, "这是桌面模拟宿主播放的广告，不是真实广告。", 26));
    if (reward) {
        std::string status = ad_->watched ? std::string("奖励已获得，可以关闭了")
                                          : "还需观看 " + std::to_string(int(std::ceil(ad_->remaining))) +
                                                " 秒，提前关闭没有奖励";
        out.push_back(label({200, 380, 880, 80}, status, 30, {1, 0.85f, 0.3f, 1}));
    }
    out.push_back(button({960, 104, 104, 48}, reward && !ad_->watched ? "跳过" : "关闭", "ad.close", kQuietButton));
}

void DesktopHost::addDialogElements(std::vector<OverlayElement>& out) const {
    for (const auto& d : dialogs_) {
        out.push_back({{0, 0, 1280, 720}, kShade, "", 24, {1, 1, 1, 1}, ""});
        out.push_back({{360, 190, 560, 340}, kPanel, "", 24, {1, 1, 1, 1}, ""});
        const char* title = d.kind == DialogKind::Privacy     ? "隐私协议"
                            : d.kind == DialogKind::AgeNotice ? "适龄提示"
                            : d.kind == DialogKind::Quit      ? "退出游戏"
                                                              : "支付（模拟）";
        out.push_back(label({360, 206, 560, 56}, title, 34));
        out.push_back(label({390, 270, 500, 150}, d.body, 24));
        if (d.kind == DialogKind::Quit || d.kind == DialogKind::Pay) {
            out.push_back(button({420, 440, 190, 60}, d.kind == DialogKind::Quit ? "退出" : "支付", "dialog.ok"));
            out.push_back(button({670, 440, 190, 60}, "取消", "dialog.cancel", kQuietButton));
        } else {
            out.push_back(button({545, 440, 190, 60}, d.kind == DialogKind::Privacy ? "同意" : "知道了", "dialog.ok"));
        }
    }
}

}  // namespace cc
