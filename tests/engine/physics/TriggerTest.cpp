// Trigger areas: a stay every step while something overlaps, and one exit however the overlap
// ends — by moving out, or by the other side being switched off, deactivated or destroyed.
#include <algorithm>

#include "PhysicsFixture.h"

namespace cc::test {
namespace {

class Triggers : public PhysicsScene {
protected:
    // A trigger area 4 m tall around the origin and a ball resting inside it on a hidden shelf.
    void SetUp() override {
        GameObject& a = object("area", {0, 0});
        auto& zone = a.addBehaviour<BoxCollider>();
        zone.setSize({4, 4});
        zone.setTrigger(true);
        areaHeard = &listen(a);
        shelf = &ground("shelf", -1.0f, 2);
        visitor = &ball("ball", {0, -0.5f}, 0.4f);
        visitorHeard = &listen(visitor->gameObject());
    }
    PhysicsListener* areaHeard = nullptr;
    PhysicsListener* visitorHeard = nullptr;
    BoxCollider* shelf = nullptr;
    Rigidbody* visitor = nullptr;
};

TEST_F(Triggers, StayEveryStepWhileOverlappingThenOneExitWhenItFallsOut) {
    steps(20);
    ASSERT_EQ(areaHeard->count("tstay"), 20) << "one stay per step, from the first step";
    EXPECT_EQ(visitorHeard->count("tstay"), 20) << "both sides hear it";
    EXPECT_EQ(areaHeard->count("enter") + areaHeard->count("stay"), 0) << "a trigger never makes a contact";

    shelf->gameObject().setActive(false);  // the ball drops out of the area
    steps(80);
    EXPECT_EQ(areaHeard->count("texit"), 1);
    EXPECT_EQ(visitorHeard->count("texit"), 1);
    auto stays = areaHeard->only("tstay");
    long exitStep = areaHeard->only("texit").front().step;
    for (size_t i = 1; i < stays.size(); ++i) EXPECT_EQ(stays[i].step, stays[i - 1].step + 1) << "no gaps";
    EXPECT_EQ(exitStep, stays.back().step + 1) << "exit in the first step without overlap";
    EXPECT_LT(visitor->position().y, -3.0f);
}

struct Ending {
    const char* name;
    std::function<void(Engine&, Rigidbody&)> end;
};

class TriggerEndings : public Triggers, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndings, TheAreaHearsOneExitAndNoMoreStays) {
    steps(5);
    ASSERT_EQ(areaHeard->count("tstay"), 5);
    GetParam().end(engine, *visitor);
    steps(1);  // deferred destruction happens at the end of this frame
    EXPECT_EQ(areaHeard->count("texit"), 1);
    long stays = areaHeard->count("tstay");
    steps(10);
    EXPECT_EQ(areaHeard->count("texit"), 1);
    EXPECT_EQ(areaHeard->count("tstay"), stays);
    ASSERT_FALSE(areaHeard->only("texit").empty());
    EXPECT_EQ(areaHeard->only("texit").front().other, "ball");
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerEndings,
    ::testing::Values(
        Ending{"ColliderDisabled", [](Engine&, Rigidbody& b) { b.gameObject().getBehaviour<CircleCollider>()->setEnabled(false); }},
        Ending{"ObjectDeactivated", [](Engine&, Rigidbody& b) { b.gameObject().setActive(false); }},
        Ending{"BodyNotSimulated", [](Engine&, Rigidbody& b) { b.setSimulated(false); }},
        Ending{"ObjectDestroyed", [](Engine& e, Rigidbody& b) { e.destroy(&b.gameObject()); }},
        Ending{"ObjectDestroyedNow", [](Engine& e, Rigidbody& b) { e.destroyImmediate(&b.gameObject()); }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Triggers, BodiesTakenOutAndPutBackOverlapAgainEachTimeAndExitsInsideAnExitArrive) {
    // The visitor carries a second shape on a child; a second ball sits beside it. Taking the
    // visitor out makes the area take the other ball out from inside its exit callback. Done
    // three times, so the lists kept for the next removal and return are reused.
    GameObject& nose = object("nose", {0.6f, -0.5f});
    nose.setParent(&visitor->gameObject());
    nose.addBehaviour<CircleCollider>().setRadius(0.2f);
    Rigidbody& second = ball("second", {-0.85f, -0.5f}, 0.4f);
    areaHeard->onExit = [&](Collider& other) {
        if (other.gameObject().name() == "ball") second.setSimulated(false);
    };
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        steps(5);
        std::vector<std::string> staying;
        for (auto& e : areaHeard->only("tstay"))
            if (e.step == areaHeard->only("tstay").back().step) staying.push_back(e.other);
        std::sort(staying.begin(), staying.end());
        EXPECT_EQ(staying, (std::vector<std::string>{"ball", "nose", "second"})) << "every shape is back in the area";

        areaHeard->events.clear();
        visitor->setSimulated(false);
        std::vector<std::string> exits;
        for (auto& e : areaHeard->only("texit")) exits.push_back(e.other);
        std::sort(exits.begin(), exits.end());
        EXPECT_EQ(exits, (std::vector<std::string>{"ball", "nose", "second"})) << "at once, the nested one included";
        steps(3);
        EXPECT_EQ(areaHeard->count("tstay"), 0);

        visitor->setSimulated(true);
        second.setSimulated(true);
        areaHeard->events.clear();
    }
}

TEST_F(Triggers, SwitchingTheVisitorKinematicKeepsTheOverlapWithoutAnExit) {
    // Box2D pairs a kinematic body only with dynamic ones, so the area floats on a body of its own
    // (added after its collider: the collider moves onto it).
    auto& floating = areaHeard->gameObject().addBehaviour<Rigidbody>();
    floating.setGravityScale(0);
    steps(5);
    ASSERT_EQ(areaHeard->gameObject().getBehaviour<BoxCollider>()->attachedRigidbody(), &floating);
    visitor->setKinematic(true);
    steps(5);
    visitor->setKinematic(false);
    steps(5);
    EXPECT_EQ(areaHeard->count("texit"), 0);
    EXPECT_GE(areaHeard->count("tstay"), 13) << "at most a step or two without a report while Box2D re-finds the pair";
}

TEST_F(PhysicsScene, AFloorTurnedIntoATriggerReportsOverlapsInsteadOfContacts) {
    BoxCollider& floor = ground("floor", 0, 10);
    Rigidbody& crate = box("crate", {0, 0.6f});
    PhysicsListener& heard = listen(crate.gameObject());
    steps(20);
    ASSERT_EQ(heard.count("enter"), 1);
    floor.setTrigger(true);
    heard.events.clear();
    steps(60);
    EXPECT_EQ(heard.count("stay"), 0);
    EXPECT_GT(heard.count("tstay"), 0);
    EXPECT_EQ(heard.count("texit"), 1) << "it fell out through the bottom";
    EXPECT_LT(crate.position().y, -2);
}

}  // namespace
}  // namespace cc::test
