#pragma once
// The reward panels as the home screen holds them: the real templates under a canvas, with the
// progress store in a scratch folder, the scripted host answering ads, a fixed date and the
// headless frame clock.
#include <string>

#include "../storage/StoreFixture.h"
#include "engine/services/clock/Clock.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/ScriptedHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdsMgr.h"
#include "game/storage/DataManager.h"

namespace cc::test {

class RewardsFixture : public StoreFixture {
protected:
    RewardsFixture() : StoreFixture(scriptedHost()) {
        host = session.host()->backendAs<ScriptedHost>();
        make<DataManager>("DataManager");
        make<AdsMgr>("SDKManager");
        setDate("2026/3/14");
        canvas = &engine.createObject("Canvas");
        canvas->addBehaviour<Canvas>();
        engine.frame(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60;

    void setDate(const char* date) { Clock::of(engine).setDate(parseDate(date)); }
    GameObject& place(const std::string& templateName) { return engine.instantiate(templateName, canvas); }

    /// Runs frames for `seconds` on the headless clock.
    void run(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) engine.frame(kFrame);
    }
    /// The host answers the open rewarded video: watched to the end, closed early, or none to show.
    void videoEnds(const std::string& how) {
        if (how == "complete") host->send("onAdComplete", R"({"type":"RewardVideo","param":"101"})");
        if (how != "fail") host->send("onAdClose", R"({"param":"101"})");
        if (how == "fail") host->send("onAdFailed", R"({"param":"101"})");
        engine.frame(kFrame);
    }

    GameObject& at(const std::string& path) const {
        GameObject* o = engine.findPath(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    template <class T>
    T& get(const std::string& path) const {
        T* b = at(path).getBehaviour<T>();
        if (!b) throw std::runtime_error("no such behaviour at " + path);
        return *b;
    }
    const std::string& textAt(const std::string& path) const { return get<Text>(path).text; }
    bool shown(const std::string& path) const { return at(path).activeInHierarchy(); }
    bool click(const std::string& path) { return get<Button>(path).click(); }

    ScriptedHost* host = nullptr;
    GameObject* canvas = nullptr;

private:
    static SessionOptions scriptedHost() {
        SessionOptions o;
        o.host = HostOptions{};
        o.host->host = HostKind::Scripted;
        return o;
    }
};

}  // namespace cc::test
