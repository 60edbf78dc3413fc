// Feeds arbitrary host messages through the whole inbound path: the transport's size and
// address checks, the engine's message step, and the bridge manager's payload parsing and
// dispatch by placement. One input is one message:
//   line 1: the operation, or OBJECT/OPERATION for another address
//   rest:   the JSON text
// Besides the sanitizers, it checks the one promise that matters: a reward is paid only for an
// onAdComplete to the host object whose payload is a JSON object of type "RewardVideo" with
// param "101", written as it reads.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostPayload.h"
#include "engine/services/host/HostProtocol.h"
#include "engine/services/host/ScriptedHost.h"
#include "game/bridge/AdsMgr.h"
#include "session/GameSession.h"

namespace {

struct Harness {
    GameSession session{scriptedXiaomi()};
    cc::Engine& engine = session.engine();
    cc::HostBridge* bridge = session.host();
    cc::ScriptedHost* host = nullptr;
    AdsMgr* ads = nullptr;
    long rewards = 0;

    Harness() {
        cc::setStderrLogLevel(static_cast<cc::LogLevel>(int(cc::LogLevel::Error) + 1));
        host = bridge->backendAs<cc::ScriptedHost>();
        ads = &engine.createObject("Bridge").addBehaviour<AdsMgr>();
        engine.frame(1.0 / 60);
    }

    static SessionOptions scriptedXiaomi() {
        SessionOptions o;
        o.host = cc::HostOptions{};
        o.host->host = cc::HostKind::Scripted;
        o.host->channel = "xiaomi";
        return o;
    }

    // Leaves an action under every placement the game uses, as the game's features would.
    void requestEverything() {
        ads->isRequestAble = true;
        ads->RequestRewardVideoAd([this] { ++rewards; });
        ads->RequestNativeInterstitialAd([] {}, [this] { ads->RequestNativeInterstitialAd(); });
        ads->RequestNativeInterstitialAd2();
        ads->RequestWaterFallPatchAd(AdsMgr::m_PatchAdParam1, [] {});
        host->clearCalls();
    }
};

bool paysReward(const std::string& object, const std::string& op, const std::string& text) {
    if (object != cc::kHostObjectName || op != "onAdComplete") return false;
    auto p = cc::HostPayload::parse(text, {"type", "param", "msg"});
    return p.ok() && p.text("type") == "RewardVideo" && p.text("param") == "101" && p.writtenPlainly("param");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* h = new Harness();  // lives for the whole run, as the game's bridge does
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t newline = input.find('\n');
    std::string head(input.substr(0, newline));
    std::string text(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
    std::string object(cc::kHostObjectName), op = head;
    if (size_t slash = head.find('/'); slash != std::string::npos) {
        object = head.substr(0, slash);
        op = head.substr(slash + 1);
    }

    h->requestEverything();
    long before = h->rewards;
    bool queued = h->bridge->receive(object, op, text);
    if (queued != (text.size() <= cc::kHostMessageMaxBytes && cc::isHostInboundMessage(object, op))) std::abort();
    h->engine.frame(1.0 / 60);
    if ((h->rewards != before) != paysReward(object, op, text)) std::abort();
    return 0;
}
