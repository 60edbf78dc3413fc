#pragma once
// An engine with the real content and a scratch store, for tests that play the round scene
// through its buttons on the headless frame clock.
#include <functional>
#include <stdexcept>
#include <string>

#include "../game/storage/StoreFixture.h"
#include "engine/ui/Button.h"
#include "game/core/BadLogic.h"
#include "game/core/PlayerControlManager.h"
#include "game/menus/StartManager.h"

namespace cc::test {

class RoundSceneFixture : public StoreFixture {
protected:
    static constexpr double kFrame = 1.0 / 60;

    RoundSceneFixture() : StoreFixture(withoutRoundLines()) {}
    /// A session the game records its rounds in, as in a window.
    struct RecordingRounds {};
    explicit RoundSceneFixture(RecordingRounds) : StoreFixture(recordingRounds()) {}

    GameObject& object(const std::string& path) {
        GameObject* o = engine.findPath(path);
        if (!o) throw std::runtime_error("nothing at " + path);
        return *o;
    }
    Button& button(const std::string& path) {
        Button* b = object(path).getBehaviour<Button>();
        if (!b) throw std::runtime_error("no button at " + path);
        return *b;
    }

    /// Runs frames until `done` holds; false when it did not within `seconds` of frame-clock time.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            if (done()) return true;
            engine.frame(kFrame);
        }
        return done();
    }

    /// On the home screen: opens the map panel, buys map `index` when it is still locked and
    /// chooses it (the round scene loads half a second of real time later).
    void chooseMapAtHome(int index) {
        engine.frame(kFrame);  // the home screen's first frame: it starts with the map panel closed
        ASSERT_TRUE(StartManager::Instance);
        StartManager::Instance->clickPlay();
        const std::string card = "Canvas/MapSelection/MapPanel/Scroll/Content/Map" + std::to_string(index);
        Button& lock = button(card + "/Lock");
        if (lock.usable()) lock.click();
        ASSERT_TRUE(button(card).click());
    }

    /// Holds the play button until the bar is full and lets go, as a player does.
    void launchAtFullPower() {
        PlayerControlManager& control = *PlayerControlManager::Instance;
        Button& play = button("Canvas/PlayButton");
        ASSERT_TRUE(play.press());
        engine.frame(kFrame);  // the bar's value is the last charge's until it first moves
        ASSERT_TRUE(runUntil([&] { return control.isUp && control.value >= 1.0f; }, 5));
        ASSERT_TRUE(play.release());
    }

private:
    static SessionOptions withoutRoundLines() {
        SessionOptions o;
        o.headless = false;  // no round lines on stdout
        return o;
    }
    static SessionOptions recordingRounds() {
        SessionOptions o = withoutRoundLines();
        o.recordRounds = true;
        return o;
    }
};

}  // namespace cc::test
