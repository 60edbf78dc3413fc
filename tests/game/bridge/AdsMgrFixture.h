#pragma once
// A least scene for the host bridge manager: a game session on the test's own content with the
// scripted host installed and one AdsMgr, run on the headless clock. Ad callbacks are sent as the
// host sends them and delivered by the next frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Engine.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostProtocol.h"
#include "engine/services/host/ScriptedHost.h"
#include "game/bridge/AdsMgr.h"
#include "session/GameSession.h"

namespace bridge_test {

inline constexpr double kFrame = 1.0 / 60;

class AdsMgrFixture : public testing::Test {
protected:
    static SessionOptions onFixtures() {
        SessionOptions o;
        o.contentDir = CRASHCOURSE_TEST_DIR "/game/bridge/fixtures";
        return o;
    }

    /// Installs the scripted host with these options, places the manager and runs its first frame.
    void boot(cc::HostOptions options = scriptedOn("desktop")) {
        options.host = cc::HostKind::Scripted;
        host = session.installHost(options).backendAs<cc::ScriptedHost>();
        place();
        engine.frame(kFrame);
    }
    /// The manager without any host bridge in the run.
    void bootWithoutHost() {
        place();
        engine.frame(kFrame);
    }
    static cc::HostOptions scriptedOn(const std::string& channel) {
        cc::HostOptions o;
        o.host = cc::HostKind::Scripted;
        o.channel = channel;
        return o;
    }

    /// Runs frames for `seconds` of real time at the given time scale.
    void run(double seconds, float timeScale = 1.0f) {
        engine.time().timeScale = timeScale;
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.frame(kFrame);
        engine.time().timeScale = 1.0f;
    }

    /// The host reports `operation` for a placement (param as the host writes it, of the rewarded
    /// video's kind) and the game handles it in the next frame.
    void hostSays(const std::string& operation, const std::string& param) {
        host->send(operation, R"({"type":"RewardVideo","param":")" + param + R"(","msg":"m"})");
        engine.frame(kFrame);
    }
    void hostSaysRaw(const std::string& operation, const std::string& json) {
        host->send(operation, json);
        engine.frame(kFrame);
    }

    size_t callsTo(const std::string& method) const { return host->callsTo(method).size(); }

    GameSession session{onFixtures()};
    cc::Engine& engine = session.engine();
    cc::ScriptedHost* host = nullptr;
    AdsMgr* ads = nullptr;

private:
    void place() { ads = &engine.createObject("Bridge").addBehaviour<AdsMgr>(); }
};

}  // namespace bridge_test
