// The crash report's replay button: shown only while a replay viewer is there and the round had a
// best moment; it asks the viewer for the round from a second before that moment, slowed down.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/scene/Engine.h"
#include "game/core/MomentReplay.h"
#include "game/scoring/CrashReport.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

TEST(CrashReport, TheReplayButtonAsksTheViewerForTheBestMomentSlowedDown) {
    struct Case {
        const char* what;
        bool viewer;
        BestMoment best;
        bool shown;
        std::optional<std::pair<float, float>> asked;
    };
    const Case cases[] = {
        {"no viewer", false, {2.5f, 400, 2}, false, std::nullopt},
        {"a viewer and a combo at 2.5 s", true, {2.5f, 400, 2}, true, std::pair{1.5f, 0.25f}},
        {"a moment within the first second starts at the release", true, {0.4f, 90, 1}, true, std::pair{0.0f, 0.25f}},
        {"no moment", true, {}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession session;
        CrashReport& report = session.engine().createObject("Report").addBehaviour<CrashReport>();
        GameObject& replay = session.engine().createObject("Replay");
        report.btnReplay = &replay;
        std::optional<std::pair<float, float>> asked;
        if (c.viewer) MomentReplay::provide([&](float from, float speed) { asked = std::pair{from, speed}; });
        RoundFigures round;
        round.best = c.best;
        report.Show(round, {});
        EXPECT_EQ(replay.activeSelf(), c.shown);
        report.PlayBestMoment();
        EXPECT_EQ(asked, c.asked);
        MomentReplay::provide({});
    }
}

}  // namespace
}  // namespace cc::test
