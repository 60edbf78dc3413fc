// The timed hazards: meteors from a pool made per set-up, arrows up to a hundred, both idle
// unless a launched round is under way, and arrows sticking into what they hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "../ragdoll/RoundWorld.h"
#include "../vehicles/VehicleWorld.h"
#include "HazardWorld.h"
#include "game/hazards/ArrowManager.h"
#include "game/hazards/ArrowScript.h"
#include "game/hazards/EffectTNT.h"
#include "game/hazards/MeteoChil.h"
#include "game/hazards/MeteorScript.h"

namespace cc::test {
namespace {

// Runs the two timed hazards in small worlds: Shower prepares a MeteorScript with spawn points 12
// units up, Launcher an ArrowManager with a target. Both fill in the component while its object is
// inactive, then activate it and run a frame, so the set-up is complete before a test begins.
// BadLogic::playing holds both timers back until a test sets it; other tests call ShotArrow() or
// fly() directly to skip the wait. The tests built on RoundWorld put the same components into a
// full round, where click_Reset() has to reach them.
struct Shower {
    Shower(HazardWorld& w, int number, float secondsDrop, int points = 3) {
        GameObject& o = w.engine.createObject("Shower");
        o.setActive(false);
        meteors = &o.addBehaviour<MeteorScript>();
        for (int i = 0; i < points; ++i) {
            GameObject& p = w.engine.createObject("point" + std::to_string(i), &o);
            p.transform().setPosition({float(i) * 4, 12});
            meteors->pointSpawn.push_back(&p);
        }
        meteors->meteo.name = "hazards/Meteor";
        meteors->number = number;
        meteors->secondsDrop = secondsDrop;
        o.setActive(true);
        w.frames(1);
    }
    int falling() const {
        int n = 0;
        for (auto& m : meteors->metes) n += m && m->activeSelf() ? 1 : 0;
        return n;
    }
    // Counts waiting and falling meteors alike, so left() minus falling() is the number still
    // waiting. A destroyed meteor leaves an empty reference in its slot.
    int left() const {
        int n = 0;
        for (auto& m : meteors->metes) n += m ? 1 : 0;
        return n;
    }
    MeteorScript* meteors;
};

TEST(MeteorScript, NothingFallsUnlessARoundIsUnderWay) {
    HazardWorld w;
    Shower shower(w, 5, 0.1f);
    w.seconds(3);
    EXPECT_EQ(shower.falling(), 0);
    EXPECT_EQ(shower.left(), 5);
    BadLogic::playing = true;
    // Long enough for one interval of 0.1 s but not for two: the 3 s spent idle must not be paid
    // out afterwards.
    w.seconds(0.15);
    EXPECT_EQ(shower.falling(), 1);
}

TEST(MeteorScript, EachMeteorFallsOnceAndExplodesWhereItLands) {
    HazardWorld w;
    Shower shower(w, 3, 0.2f);
    BadLogic::playing = true;
    w.seconds(0.25);
    ASSERT_EQ(shower.falling(), 1);
    Ref<GameObject> first = shower.meteors->metes[0];
    EXPECT_TRUE(first->activeSelf()) << "the lowest waiting entry drops first";
    // Fetched while the meteor exists, since the way to its explosion leads through the meteor's
    // own component.
    EffectTNT* blast = first->getBehaviour<MeteoChil>()->tnt.get();
    // The drops come at about 0.2, 0.4 and 0.6 s, which leaves the last meteor some 2 s for its
    // fall of 12 units.
    w.seconds(2.5);  // all three have dropped and landed
    EXPECT_FALSE(first) << "the meteor is gone once it hit the floor";
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->gameObject().parent(), nullptr) << "its explosion stays where it hit";
    // Close to the floor's top at y = 0, far from the spawn height of 12.
    EXPECT_NEAR(blast->transform().position().y, 0.45f, 0.3f);
    EXPECT_EQ(shower.left(), 0);
    w.seconds(2);
    EXPECT_EQ(shower.left(), 0) << "an empty pool drops nothing more";
}

TEST(MeteorScript, AResetBuildsAFreshPoolAndKeepsTheTimer) {
    HazardWorld w;
    Shower shower(w, 4, 0.5f);
    BadLogic::playing = true;
    w.seconds(0.55);
    // Copies the references, because the reset replaces the list they came from; both the fallen
    // and the waiting meteors must turn out gone.
    std::vector<Ref<GameObject>> old(shower.meteors->metes.begin(), shower.meteors->metes.end());
    w.seconds(0.3);
    const float timer = shower.meteors->timer;
    // The old meteors are removed first and _Start() then builds the new pool, the two halves of a
    // reset.
    shower.meteors->RemoveMetes();
    shower.meteors->_Start();
    w.frames(1);
    for (auto& m : old) EXPECT_FALSE(m);
    EXPECT_EQ(shower.left(), 4);
    EXPECT_EQ(shower.falling(), 0);
    // The last drop was about 0.3 s ago, so one more frame raises the timer without reaching the
    // 0.5 s interval, and none of the new meteors has dropped yet.
    EXPECT_GT(shower.meteors->timer, timer) << "the interval runs on across the reset";
}

struct Launcher {
    explicit Launcher(HazardWorld& w, Vec2 at = {20, 0}, Vec2 aim = {-20, 0}) {
        target = &w.engine.createObject("Target");
        target->transform().setPosition(aim);
        GameObject& o = w.engine.createObject("Launcher");
        o.transform().setPosition(at);
        o.setActive(false);
        arrows = &o.addBehaviour<ArrowManager>();
        arrows->go_Arrow.name = "hazards/Arrow";
        arrows->target = target;
        o.setActive(true);
        w.frames(1);
    }
    int flying() const {
        int n = 0;
        // An arrow counts while its script is enabled and its object active; parked arrows stay in
        // the same list with the script disabled.
        for (auto& a : arrows->arrows) n += a && a->getBehaviour<ArrowScript>()->isActiveAndEnabled() ? 1 : 0;
        return n;
    }
    ArrowScript& arrow(int i) const { return *arrows->arrows[size_t(i)]->getBehaviour<ArrowScript>(); }
    GameObject* target;
    ArrowManager* arrows;
};

TEST(ArrowManager, IdleUnlessARoundIsUnderWayThenOneArrowAQuarterSecond) {
    HazardWorld w;
    Launcher launcher(w);
    w.seconds(5);
    EXPECT_EQ(launcher.arrows->count, 0);
    EXPECT_EQ(launcher.flying(), 0);
    BadLogic::playing = true;
    w.seconds(1.1);  // a shot every 13 frames of 0.02 s: the timer must reach the quarter second
    // 1.1 s is 55 frames, with shots at frames 13, 26, 39 and 52; a fifth would need frame 65.
    EXPECT_EQ(launcher.arrows->count, 4);
    EXPECT_EQ(launcher.flying(), 4);
}

TEST(ArrowManager, AHundredArrowsThenNoMoreUntilAReset) {
    HazardWorld w;
    Launcher launcher(w);
    BadLogic::playing = true;
    // Direct calls bypass the timer and the playing check; the second hundred must change nothing.
    for (int i = 0; i < 200; ++i) launcher.arrows->ShotArrow();
    EXPECT_EQ(launcher.arrows->count, 100);
    EXPECT_EQ(launcher.flying(), 100);
    // Time for seven more shots by the timer, had the limit not been reached.
    w.seconds(2);
    EXPECT_EQ(launcher.arrows->count, 100) << "the 101st arrow is never shot";
    EXPECT_EQ(launcher.flying(), 100);

    launcher.arrows->RessetArrow();
    EXPECT_EQ(launcher.arrows->count, 0);
    EXPECT_EQ(launcher.flying(), 0);
    w.seconds(0.26);
    EXPECT_EQ(launcher.arrows->count, 1) << "counting starts again, interval included";
}

TEST(ArrowManager, TheHeightsDrawnAreTheWholeRangeAndNeverThirty) {
    HazardWorld w;
    Launcher launcher(w);
    std::set<int> heights;
    // 4000 draws over 80 possible heights give each about 50 chances, so missing one is
    // practically ruled out. No frame runs in between, so the arrows are read exactly where they
    // were placed, and the launcher at y = 0 adds nothing to the height.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 100; ++i) launcher.arrows->ShotArrow();
        for (auto& a : launcher.arrows->arrows) {
            const float y = a->transform().position().y;
            EXPECT_EQ(y, std::floor(y));
            heights.insert(int(y));
        }
        // Puts the count back to zero; without it the later rounds would shoot nothing.
        launcher.arrows->RessetArrow();
    }
    EXPECT_EQ(*heights.begin(), -50);
    EXPECT_EQ(*heights.rbegin(), 29);
    EXPECT_EQ(heights.size(), 80u);
}

TEST(ArrowScript, FliesStraightAtItsTargetAtASpeedThatFollowsTheFixedStep) {
    HazardWorld w;
    Launcher launcher(w, {20, 10}, {-20, 10});
    BadLogic::playing = true;
    w.seconds(0.26);
    ArrowScript& a = launcher.arrow(0);
    // The timer's shot starts at a random height, so the arrow is moved level with its target and
    // fly() is called again to aim from there.
    a.transform().setPosition({20, 10});
    a.fly();
    w.frames(1);
    const float x0 = a.transform().position().x;
    w.frames(5);
    // moveSpeed is scaled by the fixed step: a value of 500, for example, would give 10 units per
    // second at 0.02 s. The target lies to the left, hence the negative x velocity below.
    const float speed = a.moveSpeed * w.engine.time().fixedDeltaTime();
    EXPECT_NEAR(a.rg2d->velocity().x, -speed, 1e-3f);
    EXPECT_NEAR(a.rg2d->velocity().y, 0, 1e-3f) << "no gravity, no drop";
    EXPECT_NEAR(x0 - a.transform().position().x, speed * 5 * 0.02f, 0.05f);
}

TEST(ArrowScript, SticksIntoABodyPartAndIsCarriedButKeepsFlyingPastAnythingElse) {
    HazardWorld w;
    Rigidbody& box = w.box("Box", {12, 10}, {0.3f, 0.3f});  // neither "Player" nor "PLATFORM"
    // Weightless, the box hangs in the arrow's path at y = 10, and its small mass makes it easy to
    // knock aside.
    box.setGravityScale(0);
    box.setMass(0.05f);
    Rigidbody& part = w.box("Arm", {4, 10}, {0.4f, 1.2f}, "Player");
    // Kinematic, so the hit does not push the arm and it moves by the velocity set later.
    part.setKinematic(true);
    Launcher launcher(w, {20, 10}, {-20, 10});
    BadLogic::playing = true;
    w.seconds(0.26);
    ArrowScript& a = launcher.arrow(0);
    a.transform().setPosition({20, 10});
    a.fly();
    w.seconds(0.4);
    EXPECT_GT(box.velocity().length(), 1.0f) << "the arrow reached the box";
    EXPECT_FALSE(a.stuck());
    EXPECT_NEAR(a.rg2d->velocity().length(), a.moveSpeed * w.engine.time().fixedDeltaTime(), 1e-3f) << "still flying";
    // Removed so that it cannot come between the arrow and the arm.
    w.engine.destroy(&box.gameObject());
    w.seconds(0.6);
    ASSERT_TRUE(a.stuck());
    EXPECT_EQ(a.gameObject().parent(), &part.gameObject());
    // The body is out of the simulation, so the arrow is carried as a child of the arm and not by
    // contacts.
    EXPECT_FALSE(a.rg2d->inSimulation());
    const Vec2 offset = a.transform().position() - part.transform().position();
    // Half a second at 3 units per second lifts the arm by 1.5, from 10 to 11.5.
    part.setVelocity({0, 3});
    w.seconds(0.5);
    EXPECT_NEAR(part.transform().position().y, 11.5f, 0.05f);
    EXPECT_NEAR((a.transform().position() - part.transform().position() - offset).length(), 0, 1e-3f)
        << "moves with the arm";

    launcher.arrows->RessetArrow();
    EXPECT_EQ(a.gameObject().parent(), &launcher.arrows->gameObject()) << "taken back by the launcher";
    EXPECT_FALSE(a.stuck());
    EXPECT_FALSE(a.enabled()) << "parked";
    EXPECT_FALSE(a.rg2d->inSimulation());
}

/// The fewest children a part of the figure that arrows stick into has room for without growing.
size_t leastRoomInFigure(const GameObject& o) {
    // Capacity is compared, not the number of children, because room has to be reserved before the
    // arrows arrive. A part that takes no arrows yields SIZE_MAX, which drops out of the minimum
    // over the whole tree.
    size_t least = ArrowScript::holdsArrows(o) ? o.children().capacity() : SIZE_MAX;
    for (const auto& c : o.children()) least = std::min(least, leastRoomInFigure(*c));
    return least;
}

/// A launcher added to the round, then the figure (as `figure` finds it) checked for room for a
/// volley before and after a reset, which places a fresh figure after the launcher started.
void expectRoomInEachFigurePlaced(RoundWorld& w, const std::function<PlayerMovement*()>& figure) {
    GameObject& tower = w.engine.createObject("Tower");
    tower.setActive(false);
    tower.addBehaviour<ArrowManager>().go_Arrow.name = "hazards/Arrow";
    tower.setActive(true);
    w.frames(2);
    ASSERT_NE(figure(), nullptr);
    // Each part needs room for all the arrows, since a whole volley may end in a single one.
    EXPECT_GE(leastRoomInFigure(figure()->gameObject()), size_t(ArrowManager::kMaxArrows));
    w.control->click_Reset();
    w.frames(2);
    // Asked again after the reset: the earlier figure has been replaced, so a pointer kept from
    // before would not refer to the new one.
    ASSERT_NE(figure(), nullptr);
    EXPECT_GE(leastRoomInFigure(figure()->gameObject()), size_t(ArrowManager::kMaxArrows)) << "the figure placed again";
}

TEST(ArrowManager, AFigurePlacedAfterTheLauncherStartedHasRoomForAVolleyLongBeforeTheLaunch) {
    // A volley sticking into the figure must not make its parts grow in flight, on foot or riding.
    RoundWorld onFoot;
    expectRoomInEachFigurePlaced(onFoot, [&] { return onFoot.figure(); });
    VehicleWorld riding;
    expectRoomInEachFigurePlaced(riding, [&] { return riding.rider(); });
}

TEST(HazardReset, TheLaunchControlsResetTakesTheArrowsBackAndBuildsNewMeteors) {
    RoundWorld w;
    GameObject& showerObject = w.engine.createObject("Shower");
    showerObject.setActive(false);
    auto& meteors = showerObject.addBehaviour<MeteorScript>();
    meteors.pointSpawn = {&w.engine.createObject("sky")};
    meteors.pointSpawn[0]->transform().setPosition({-20, 30});  // behind the deck, out of the flight
    meteors.meteo.name = "hazards/Meteor";
    meteors.number = 3;
    meteors.secondsDrop = 0.6f;  // the next one leaves the spawn point when the last is well below it
    showerObject.setActive(true);
    GameObject& towerObject = w.engine.createObject("Tower");
    towerObject.transform().setPosition({40, 0});
    towerObject.setActive(false);
    auto& arrows = towerObject.addBehaviour<ArrowManager>();
    arrows.go_Arrow.name = "hazards/Arrow";
    arrows.target = &w.engine.createObject("aim");
    arrows.target->transform().setPosition({90, 0});  // away from the course and the meteors
    towerObject.setActive(true);

    w.launch(1);
    // The first meteor leaves at about 0.6 s and the second would at 1.2 s, so one is in the air
    // here, still far above the ground after starting from y = 30. Arrows come every quarter
    // second, so several have been shot.
    w.seconds(1.0);
    ASSERT_GT(arrows.count, 0);
    const Ref<GameObject> firstMeteor = meteors.metes[0];
    ASSERT_TRUE(firstMeteor && firstMeteor->activeSelf()) << "the first meteor is falling";
    w.control->click_Reset();
    w.frames(1);
    EXPECT_EQ(arrows.count, 0);
    // The arrows survive the reset, parked for reuse, whereas the meteors are destroyed and made
    // anew.
    for (auto& a : arrows.arrows) EXPECT_FALSE(a->getBehaviour<ArrowScript>()->enabled());
    EXPECT_FALSE(firstMeteor) << "the old pool is gone";
    ASSERT_EQ(meteors.metes.size(), 3u);
    for (auto& m : meteors.metes) EXPECT_TRUE(m && !m->activeSelf()) << "a fresh pool, waiting";
}

}  // namespace
}  // namespace cc::test
