// Routines and waits: scaled waits stand still at time scale 0, real waits go on, no fixed steps.
#include <gtest/gtest.h>

#include "Recorder.h"

namespace cc::test {
namespace {

// Each routine waits for one kind of event and then adds its word to done, so the order of the
// words is the order in which the waits ended.
class Waiter : public Behaviour {
public:
    static void describe(TypeInfo<Waiter>&) {}
    std::vector<std::string> done;
    int fixedSteps = 0;

    Routine waitScaled(float s) { co_await waitSeconds(s); done.push_back("scaled"); }
    Routine waitReal(float s) { co_await waitRealSeconds(s); done.push_back("real"); }
    Routine waitFrame() { co_await nextFrame(); done.push_back("frame"); }
    Routine waitFixed() { co_await nextFixedStep(); done.push_back("fixed"); }
    Routine waitEnd() { co_await endOfFrame(); done.push_back("end"); }
    // The predicate captures the pointer, not the value, and so sees later changes; the flag must
    // live as long as the routine may still test it.
    Routine waitFlag(bool* flag) { co_await waitUntil([flag] { return *flag; }); done.push_back("until"); }
    // Has no end of its own: it runs until it is stopped by handle or its owner is deactivated or
    // destroyed.
    Routine loop() {
        for (;;) {
            co_await nextFrame();
            done.push_back("tick");
        }
    }

protected:
    void fixedUpdate() override { ++fixedSteps; }
};

class Routines : public ::testing::Test {
protected:
    Routines() : waiter(engine.createObject("w").addBehaviour<Waiter>()) {}
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // Must stay declared before waiter: members are initialised in this order, and the constructor
    // uses the engine to create the object waiter refers to.
    Engine engine;
    Waiter& waiter;
};

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsAndFixedSteps) {
    engine.time().timeScale = 0;
    waiter.startRoutine(waiter.waitScaled(0.1f));
    waiter.startRoutine(waiter.waitReal(0.1f));
    frames(10);  // 0.2 s of real time
    EXPECT_EQ(waiter.done, (std::vector<std::string>{"real"}));
    EXPECT_EQ(waiter.fixedSteps, 0);
    engine.time().timeScale = 1;
    // 6 frames of 0.02 s make 0.12 s of scaled time, just past the 0.1 s wait, which had gained
    // nothing while the scale was 0.
    frames(6);
    EXPECT_EQ(waiter.done, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_GT(waiter.fixedSteps, 0);
}

TEST_F(Routines, EachWaitKindResumesInItsPhase) {
    bool flag = false;
    // Started as frame, end, fixed, yet expected as fixed, frame, end: the phase of the frame
    // decides, not the order of starting.
    waiter.startRoutine(waiter.waitFrame());
    waiter.startRoutine(waiter.waitEnd());
    waiter.startRoutine(waiter.waitFixed());
    waiter.startRoutine(waiter.waitFlag(&flag));
    EXPECT_TRUE(waiter.done.empty());  // nothing resumes before the frame loop runs
    engine.frame(0.02);
    EXPECT_EQ(waiter.done, (std::vector<std::string>{"fixed", "frame", "end"}));
    flag = true;
    engine.frame(0.02);
    EXPECT_EQ(waiter.done.back(), "until");
}

TEST_F(Routines, StopByHandleAndByDeactivatingOrDestroyingTheOwner) {
    RoutineHandle h = waiter.startRoutine(waiter.loop());
    frames(2);
    EXPECT_EQ(waiter.done.size(), 2u);
    waiter.stopRoutine(h);
    EXPECT_FALSE(waiter.isRunning(h));
    frames(2);
    EXPECT_EQ(waiter.done.size(), 2u);

    // Deactivation ends the routine for good. Activating the object again does not resume it, so
    // the count stays at 2.
    waiter.startRoutine(waiter.loop());
    waiter.gameObject().setActive(false);
    waiter.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(waiter.done.size(), 2u);

    waiter.startRoutine(waiter.loop());
    // Nothing is read through waiter after these frames, because the reference no longer has an
    // object behind it.
    engine.destroy(&waiter.gameObject());
    frames(3);  // the owner is gone; its routine frame must be gone too (ASan checks)
}

TEST_F(Routines, FixedStepCappedAfterLongFrame) {
    engine.time().setFixedDeltaTime(0.0001f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), Time::kMinFixedDeltaTime);
    engine.time().setFixedDeltaTime(0.02f);
    // A third of a second holds 16.7 steps of 0.02 s, hence the limit of 17; the full 5 s would
    // need 250.
    engine.frame(5.0);  // a stall: the frame is capped at a third of a second
    EXPECT_LE(waiter.fixedSteps, 17);
    EXPECT_NEAR(engine.time().time, Time::kMaximumDeltaTime, 1e-5);
}

class Keeper : public Behaviour {
public:
    static InstanceSlot<Keeper> Instance;
    static void describe(TypeInfo<Keeper>&) {}
    static int destroyedDuplicates;

protected:
    // Keeps the first instance and removes later ones during their own creation. The return is
    // needed: after destroyImmediate this object must not be used, and going on would put the
    // duplicate into Instance.
    void created() override {
        if (Instance && Instance.get() != this) {
            ++destroyedDuplicates;
            engine().destroyImmediate(&gameObject());
            return;
        }
        Instance = this;
        engine().dontDestroyOnLoad(&gameObject());
    }
};
InstanceSlot<Keeper> Keeper::Instance;
int Keeper::destroyedDuplicates = 0;

TEST(SceneLoad, PersistentObjectSurvivesAndDuplicateGoesAtOnce) {
    Engine engine(CRASHCOURSE_TEST_DIR "/engine/scene/fixtures");
    engine.types().add<Keeper>("Keeper");
    // All types must be known before the load, because the loader refuses a scene that names an
    // unregistered one.
    registerTestTypes(engine);
    engine.loadSceneNow("WithKeeper");
    Keeper* first = Keeper::Instance.get();
    ASSERT_NE(first, nullptr);
    // Unlike loadSceneNow, this load is carried out by the following frame. It brings a second
    // Keeper, whose created() finds the first in Instance and removes itself.
    engine.loadScene("WithKeeper");
    engine.frame(0.02);
    EXPECT_EQ(Keeper::Instance.get(), first);
    EXPECT_EQ(Keeper::destroyedDuplicates, 1);
    int keepers = 0;
    for (auto& r : engine.roots()) keepers += r->getBehaviour<Keeper>() != nullptr;
    EXPECT_EQ(keepers, 1);
    EXPECT_NE(engine.find("Plain"), nullptr);  // the rest of the scene was loaded afresh
}

}  // namespace
}  // namespace cc::test
