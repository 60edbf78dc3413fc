// The rest countdown as the player sees it on the HUD: nothing for the first half second after the
// figure slows below speed 1, then 3, 2 and 1, and the end of the round 3.4 s after it slowed; any
// return to speed hides the number and starts again; slow motion stretches it all.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/events/EventSink.h"
#include "game/ragdoll/PlayerMovement.h"

namespace cc::test {
namespace {

constexpr const char* kEnded = "end";

struct Moment {
    double at;          // real seconds since the figure slowed (or was launched at rest)
    const char* shows;  // the countdown's text, "" while hidden, or kEnded once the round is over
};

struct SpeedChange {
    double at;
    Vec2 velocity;
};

struct Case {
    const char* name;
    float timeScale;
    int damage;  // 0: the round resets itself instead of ending
    std::vector<SpeedChange> speed;
    std::vector<Moment> moments;
};

/// Counts the headless "reset" events instead of printing them.
class ResetCounter : public EventSink {
public:
    ResetCounter() : previous_(setEventSink(this)) {}
    ~ResetCounter() override { setEventSink(previous_); }
    void onEvent(const std::string& name, const std::string&) override { count += name == "reset"; }
    size_t count = 0;

private:
    EventSink* previous_;
};

class RestCountdownTest : public HudFixture {
protected:
    /// A figure whose root is held (kinematic) so its speed is exactly what the case sets, already
    /// launched: the rest detection runs from the first frame.
    PlayerMovement& placeRestingFigure() {
        GameObject& root = engine.createObject("Figure");
        root.setActive(false);
        auto& body = root.addBehaviour<Rigidbody>();
        root.addBehaviour<BoxCollider>();
        auto& figure = root.addBehaviour<PlayerMovement>();
        figure.rg2d = &body;
        root.setActive(true);
        figure._Start();
        figure.checking = true;
        return figure;
    }

    /// What the HUD shows now.
    std::string shown(size_t resetsBefore, bool scored) {
        bool ended = scored ? endGame->gameObject().activeSelf() && BadLogic::pause && engine.time().timeScale == 0
                            : resets() > resetsBefore;
        if (ended) return kEnded;
        return countdown->enabled() ? countdown->text : "";
    }

    size_t resets() const { return resetCounter.count; }

    ResetCounter resetCounter;
};

TEST_F(RestCountdownTest, ShowsThreeTwoOneAndEndsTheRound) {
    const Case cases[] = {
        {"at rest from the start", 1, 120, {},
         {{0.45, ""}, {0.55, "3"}, {1.45, "3"}, {1.55, "2"}, {2.45, "2"}, {2.55, "1"}, {3.35, "1"}, {3.45, kEnded}}},
        {"nothing scored resets at the same moment", 1, 0, {},
         {{0.45, ""}, {0.55, "3"}, {2.55, "1"}, {3.35, "1"}, {3.45, kEnded}}},
        {"moving again hides it and restarts the wait", 1, 120, {{2.0, {3, 0}}, {2.2, {0, 0}}},
         {{1.9, "2"}, {2.1, ""}, {2.65, ""}, {2.75, "3"}, {3.65, "3"}, {3.75, "2"}, {5.55, "1"}, {5.65, kEnded}}},
        {"speed just below 1 still rests", 1, 120, {{0.1, {0.9f, 0.3f}}},
         {{0.55, "3"}, {3.35, "1"}, {3.45, kEnded}}},
        {"slow motion stretches it", 0.5f, 120, {},
         {{0.9, ""}, {1.1, "3"}, {2.9, "3"}, {3.1, "2"}, {6.7, "1"}, {6.9, kEnded}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildHud();
        ScoreManager& score = addScoreKeeper();
        engine.frame(1.0 / 60);  // the HUD and the score keeper register
        score.SetScore(c.damage);
        PlayerMovement& figure = placeRestingFigure();
        engine.time().timeScale = c.timeScale;
        size_t resetsBefore = resets();

        std::vector<std::string> seen;
        double t = 0;
        size_t nextSpeed = 0;
        for (const Moment& m : c.moments) {
            while (t < m.at - 1e-9) {
                while (nextSpeed < c.speed.size() && c.speed[nextSpeed].at <= t + 1e-9)
                    figure.rg2d->setVelocity(c.speed[nextSpeed++].velocity);
                engine.frame(1.0 / 60);
                t += 1.0 / 60;
            }
            seen.push_back(shown(resetsBefore, c.damage > 0));
        }
        for (size_t i = 0; i < c.moments.size(); ++i)
            EXPECT_EQ(seen[i], c.moments[i].shows) << "at " << c.moments[i].at << " s";

        for (auto& r : engine.roots()) engine.destroy(r.get());
        engine.time().timeScale = 1;
        BadLogic::pause = false;
        engine.frame(1.0 / 60);
        rows.clear();
    }
}

}  // namespace
}  // namespace cc::test
