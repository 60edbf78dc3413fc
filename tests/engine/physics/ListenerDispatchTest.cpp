// Callbacks reach exactly the behaviours that handle them, however the listeners come and go: added
// mid-overlap, disabled and enabled again, destroyed beside another, or on the body's object of a
// child shape. Several listeners on one object hear in the order they were added. A trigger
// overlap nobody hears is not even a contact. A listener may limit the collision stays it hears to
// some layers.
#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

namespace cc::test {
namespace {

std::vector<std::string>& heard() {
    static std::vector<std::string> log;
    return log;
}

/// Writes "label:kind@step" for the trigger stays and collision callbacks it handles; nothing else.
class Ear : public Behaviour {
public:
    std::string label = "ear";
    static void describe(TypeInfo<Ear>&) {}
    void onTriggerStay(Collider&) override { note("tstay"); }
    void onCollisionEnter(const Collision&) override { note("enter"); }
    void onCollisionStay(const Collision&) override { note("stay"); }

private:
    void note(const char* kind) {
        heard().push_back(label + ":" + kind + "@" + std::to_string(engine().time().fixedStepCount));
    }
};

int count(const std::string& entry) { return int(std::count(heard().begin(), heard().end(), entry)); }
int countFrom(const std::string& label, const std::string& kind) {
    int n = 0;
    for (auto& e : heard()) n += e.rfind(label + ":" + kind + "@", 0) == 0;
    return n;
}

class Listeners : public PhysicsScene {
protected:
    // A trigger area and a ball that has come to rest inside it on a shelf; nobody listens yet.
    void SetUp() override {
        heard().clear();
        area = &object("area", {0, 0});
        auto& zone = area->addBehaviour<BoxCollider>();
        zone.setSize({4, 4});
        zone.setTrigger(true);
        ground("shelf", -1.0f, 2);
        visitor = &ball("ball", {0, -0.5f}, 0.4f);
        steps(30);
    }
    std::string at(const std::string& label, long stepsFromNow) {
        return label + ":tstay@" + std::to_string(engine.time().fixedStepCount + stepsFromNow);
    }
    Ear& ear(GameObject& o, const std::string& label) {
        Ear& e = o.addBehaviour<Ear>();
        e.label = label;
        return e;
    }
    GameObject* area = nullptr;
    Rigidbody* visitor = nullptr;
};

TEST_F(Listeners, OneAddedMidOverlapHearsEveryStepFromTheNextOn) {
    ASSERT_TRUE(heard().empty());
    ear(*area, "a");
    std::string firstStep = at("a", 1);
    steps(5);
    EXPECT_EQ(countFrom("a", "tstay"), 5);
    EXPECT_EQ(count(firstStep), 1) << "the first step after it was added";
}

struct Change {
    const char* name;
    std::function<void(Ear& first, Ear& second)> apply;
    int firstHears, secondHears;  // how many of the 4 steps after the change each still hears
};

class ListenerChanges : public Listeners, public ::testing::WithParamInterface<Change> {};

TEST_P(ListenerChanges, OnlyTheEnabledListenersHearAndInTheOrderTheyWereAdded) {
    Ear& first = ear(*area, "first");
    Ear& second = ear(*area, "second");
    std::vector<std::string> expected{at("first", 1), at("second", 1), at("first", 2), at("second", 2)};
    steps(2);
    ASSERT_EQ(expected, heard());
    heard().clear();
    GetParam().apply(first, second);
    expected.clear();
    for (long s = 1; s <= 4; ++s) {
        if (s <= GetParam().firstHears) expected.push_back(at("first", s));
        if (s <= GetParam().secondHears) expected.push_back(at("second", s));
    }
    steps(4);
    EXPECT_EQ(expected, heard());
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, ListenerChanges,
    ::testing::Values(
        Change{"FirstDisabled", [](Ear& f, Ear&) { f.setEnabled(false); }, 0, 4},
        Change{"BothDisabled", [](Ear& f, Ear& s) { f.setEnabled(false), s.setEnabled(false); }, 0, 0},
        Change{"DisabledThenEnabledAgain", [](Ear& f, Ear&) { f.setEnabled(false), f.setEnabled(true); }, 4, 4},
        // Destruction waits for the end of the frame, so its first step is still heard.
        Change{"FirstDestroyed", [](Ear& f, Ear&) { f.engine().destroy(&f); }, 1, 4},
        Change{"SecondDestroyedAtOnce", [](Ear&, Ear& s) { s.engine().destroyImmediate(&s); }, 4, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Listeners, AnOverlapNobodyHearsIsNoContactUntilSomebodyListens) {
    auto touchingPerStep = [this] {
        uint64_t before = world().profile().contacts;
        steps(1);
        return world().profile().contacts - before;
    };
    EXPECT_EQ(touchingPerStep(), 1u) << "the ball on its shelf, not the ball in the area";
    Ear& e = ear(*area, "a");
    steps(1);
    EXPECT_EQ(touchingPerStep(), 2u);
    e.setEnabled(false);
    steps(1);
    EXPECT_EQ(touchingPerStep(), 1u);
    EXPECT_EQ(countFrom("a", "tstay"), 2);
}

TEST_F(Listeners, ManyListenersOnOneObjectAllHearInOrder) {
    std::vector<Ear*> ears;
    for (const char* label : {"e1", "e2", "e3", "e4", "e5"}) ears.push_back(&ear(*area, label));
    ears[1]->setEnabled(false);
    steps(1);
    EXPECT_EQ(heard(), (std::vector<std::string>{at("e1", 0), at("e3", 0), at("e4", 0), at("e5", 0)}));
    heard().clear();
    for (size_t i : {0, 2, 3}) ears[i]->setEnabled(false);
    steps(1);
    EXPECT_EQ(heard(), (std::vector<std::string>{at("e5", 0)})) << "one left: listed again, and heard";
}

TEST_F(Listeners, StaysLimitedToLayersComeOnlyFromThoseLayersAndFollowALayerChange) {
    // The ball rests on the shelf (layer 0) inside the area. One ear hears stays from layer 0, one
    // from layer 5 only; the limit leaves the area's trigger stays alone.
    constexpr int kOther = 5;
    ear(visitor->gameObject(), "shelf").setCollisionStayLayers(1u << 0);
    Ear& other = ear(visitor->gameObject(), "other");
    other.setCollisionStayLayers(1u << kOther);
    steps(3);
    EXPECT_EQ(countFrom("shelf", "stay"), 3);
    EXPECT_EQ(countFrom("other", "stay"), 0);
    EXPECT_EQ(countFrom("other", "tstay"), 3) << "trigger stays are not limited by layer";

    heard().clear();
    engine.find("shelf")->setLayer(kOther);
    steps(3);
    EXPECT_EQ(countFrom("shelf", "stay"), 0) << "the shelf is on another layer now";
    EXPECT_EQ(countFrom("other", "stay"), 3);

    heard().clear();
    other.setCollisionStayLayers(0);
    steps(3);
    EXPECT_EQ(countFrom("other", "stay") + countFrom("shelf", "stay"), 0) << "nobody on the ball hears the shelf";
    EXPECT_EQ(countFrom("other", "tstay"), 3);
}

TEST_F(Listeners, AListenerOnTheBodysObjectHearsItsChildShape) {
    // The visitor gets a second, trigger-free shape on a child; a listener on the body's object
    // hears the ground contacts of both shapes, a listener on the child only its own.
    GameObject& foot = engine.createObject("foot", &visitor->gameObject());
    foot.transform().setLocalPosition({0, -0.3f});
    foot.addBehaviour<BoxCollider>().setSize({0.2f, 0.2f});
    ear(visitor->gameObject(), "body");
    ear(foot, "foot");
    steps(3);
    EXPECT_GT(countFrom("body", "stay") + countFrom("body", "enter"), countFrom("foot", "stay") + countFrom("foot", "enter"));
    EXPECT_GT(countFrom("foot", "stay") + countFrom("foot", "enter"), 0) << "the child's own listener hears its shape";
    EXPECT_GT(countFrom("body", "tstay"), 0) << "and the body's object hears the area through the ball";
}

TEST_F(Listeners, AContactAlreadyUnderWayGivesANewListenerStaysButNoStart) {
    ear(visitor->gameObject(), "late");
    steps(3);
    EXPECT_EQ(countFrom("late", "enter"), 0);
    EXPECT_EQ(countFrom("late", "stay"), 3);
}

// ---- which hooks a class is found to override ----

class NoHooks : public Behaviour {
public:
    static void describe(TypeInfo<NoHooks>&) {}
};

class PrivateUpdate : public Behaviour {
public:
    int updates = 0;
    static void describe(TypeInfo<PrivateUpdate>&) {}

private:
    void update() override { ++updates; }
};

class InheritsUpdate : public PrivateUpdate {};

class HidesTriggerStay : public Behaviour {
public:
    int stays = 0;
    static void describe(TypeInfo<HidesTriggerStay>&) {}

private:
    void onTriggerStay(Collider&) override { ++stays; }
};

TEST(OverriddenHooks, FoundAtCompileTimeAndPrivateOverridesStillCount) {
    EXPECT_EQ(physicsCallbacksOf<NoHooks>(), 0);
    EXPECT_EQ(frameHooksOf<NoHooks>(), 0);
    EXPECT_EQ(physicsCallbacksOf<Ear>(), kTriggerStay | kCollisionEnter | kCollisionStay);
    EXPECT_EQ(frameHooksOf<Ear>(), 0);
    EXPECT_EQ(frameHooksOf<PrivateUpdate>(), kUpdate);
    EXPECT_EQ(frameHooksOf<InheritsUpdate>(), kUpdate);
    EXPECT_EQ(physicsCallbacksOf<HidesTriggerStay>(), kTriggerStay);
}

TEST_F(Listeners, PrivateOverridesAreCalledWhetherAddedInCodeOrMadeFromTheRegistry) {
    engine.types().add<PrivateUpdate>("PrivateUpdate");
    engine.types().add<HidesTriggerStay>("HidesTriggerStay");
    auto& coded = area->addBehaviour<PrivateUpdate>();
    auto& inherited = area->addBehaviour<InheritsUpdate>();
    auto& made = static_cast<PrivateUpdate&>(area->attach(engine.types().create("PrivateUpdate")));
    auto& hider = static_cast<HidesTriggerStay&>(area->attach(engine.types().create("HidesTriggerStay")));
    steps(3);
    EXPECT_EQ(coded.updates, 3);
    EXPECT_EQ(inherited.updates, 3);
    EXPECT_EQ(made.updates, 3);
    EXPECT_EQ(hider.stays, 3);
}

}  // namespace
}  // namespace cc::test
