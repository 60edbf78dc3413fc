// The order of lifecycle callbacks through creation, frames, deactivation and destruction.
#include <gtest/gtest.h>

#include "Recorder.h"

namespace cc::test {
namespace {

using Lines = std::vector<std::string>;

// Each test gets its own engine, but journal() is one static list for the whole process, so the
// constructor empties it; otherwise lines left by an earlier test would fail the exact
// comparisons. Types are registered here, ahead of the test body.
class Lifecycle : public ::testing::Test {
protected:
    Lifecycle() { registerTestTypes(engine); journal().clear(); }
    // The label is set only after addBehaviour returns. Callbacks that fire inside that call are
    // journaled under the default "r", later ones under the given label.
    Recorder& make(const std::string& label, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(label, parent);
        auto& r = o.addBehaviour<Recorder>();
        r.label = label;
        return r;
    }
    Engine engine;
};

TEST_F(Lifecycle, CreationStartFramesDeactivationDestruction) {
    Recorder& a = make("a");
    // The fixed step equals the frame length used below, so one frame brings exactly one "fixed"
    // line.
    engine.time().setFixedDeltaTime(0.02f);
    EXPECT_EQ(journal(), (Lines{"r.created", "r.enable"}));  // callbacks ran before the label was set
    journal().clear();
    engine.frame(0.02);
    EXPECT_EQ(journal(), (Lines{"a.start", "a.fixed", "a.update", "a.late"}));
    journal().clear();
    // The frame run while the object is inactive adds no line, and waking it again brings "enable"
    // but no second "start".
    a.gameObject().setActive(false);
    engine.frame(0.02);
    a.gameObject().setActive(true);
    EXPECT_EQ(journal(), (Lines{"a.disable", "a.enable"}));
    journal().clear();
    // destroy() only marks the object: the next frame still runs its fixed, update and late
    // callbacks, and "disable" and "destroy" come after them.
    engine.destroy(&a.gameObject());
    engine.frame(0.02);
    EXPECT_EQ(journal(), (Lines{"a.fixed", "a.update", "a.late", "a.disable", "a.destroy"}));
}

TEST_F(Lifecycle, ExecutionOrderThenSceneOrder) {
    make("first");
    make("second");
    // Created last yet expected first in every phase, because EarlyRecorder registers execution
    // order -100. The other two share the default order and keep the order they were created in.
    GameObject& o = engine.createObject("early");
    o.addBehaviour<EarlyRecorder>().label = "early";
    journal().clear();
    engine.time().setFixedDeltaTime(1.0f);  // no fixed step in a short frame
    engine.frame(0.01);
    EXPECT_EQ(journal(), (Lines{"early.start", "first.start", "second.start", "early.update", "first.update",
                                "second.update", "early.late", "first.late", "second.late"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    GameObject& parent = engine.createObject("parent");
    parent.setActive(false);
    // Under an inactive parent addBehaviour fires no callback, so the label is already in place
    // when "created" finally runs; hence "child.created" and not "r.created".
    Recorder& child = make("child", &parent);
    child.label = "child";
    EXPECT_TRUE(journal().empty());
    parent.setActive(true);
    EXPECT_EQ(journal(), (Lines{"child.created", "child.enable"}));
}

TEST_F(Lifecycle, DisabledBehaviourStartsWhenFirstEnabled) {
    Recorder& r = make("r");
    // Switched off before its first frame, the behaviour must not start in it. Clearing the
    // journal afterwards leaves only what the later enabling causes.
    r.setEnabled(false);
    engine.frame(0.01);
    journal().clear();
    r.setEnabled(true);
    engine.time().setFixedDeltaTime(1.0f);
    engine.frame(0.01);
    EXPECT_EQ(journal(), (Lines{"r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(Lifecycle, ReferencesReadAbsentOnceDestroyed) {
    Recorder& r = make("r");
    Ref<GameObject> object = &r.gameObject();
    Ref<Recorder> behaviour = &r;
    InstanceSlot<Recorder> slot = &r;
    engine.destroy(object.get());
    EXPECT_TRUE(object && behaviour);  // deferred: still there during this frame
    engine.frame(0.01);
    EXPECT_FALSE(object);
    EXPECT_FALSE(behaviour);
    EXPECT_FALSE(slot);
    EXPECT_EQ(engine.find("r"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateRunsCallbacksAtOnce) {
    Recorder& r = make("r");
    Ref<Recorder> ref = &r;
    journal().clear();
    engine.destroyImmediate(&r.gameObject());
    EXPECT_EQ(journal(), (Lines{"r.disable", "r.destroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, FindByNameChildAndFirstOfType) {
    GameObject& root = engine.createObject("Root");
    GameObject& body = engine.createObject("Body", &root);
    // This is the only Recorder in the scene, so findFirst has a single right answer; once Body is
    // inactive, Head below it no longer counts as active either.
    engine.createObject("Head", &body).addBehaviour<Recorder>();
    EXPECT_EQ(root.findChild("Body/Head"), engine.find("Head"));
    EXPECT_EQ(engine.findPath("Root/Body/Head"), engine.find("Head"));
    EXPECT_EQ(engine.findFirst<Recorder>(), engine.find("Head")->getBehaviour<Recorder>());
    body.setActive(false);
    EXPECT_EQ(engine.find("Head"), nullptr);  // only active objects are found by name
    EXPECT_EQ(engine.findFirst<Recorder>(), nullptr);
}

TEST_F(Lifecycle, HandlersByNameAndMessages) {
    Recorder& r = make("Target");
    EXPECT_TRUE(r.callHandler("Ping"));
    EXPECT_FALSE(r.callHandler("Nope"));
    EXPECT_FALSE(r.callHandler("Say", 3));  // wrong argument kind
    // Messages wait for the next frame. The log capture is made after posting and still sees the
    // warning about the missing receiver.
    engine.postMessage("Target", "Say", "hello");
    engine.postMessage("Nobody", "Say", "lost");
    LogCapture captured;
    engine.frame(0.01);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "Target.Say:hello"), journal().end());
    EXPECT_TRUE(captured.contains("unknown object Nobody"));
}

TEST_F(Lifecycle, ScheduledCallRunsAfterScaledDelay) {
    Recorder& r = make("r");
    r.invoke("Ping", 0.5f);
    // A handler name that does not exist is refused when the call is scheduled, not when it falls
    // due.
    EXPECT_THROW(r.invoke("Missing", 1.0f), std::logic_error);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay. The 100 frames at scale 0 add
    // nothing, and 6 more at scale 1 bring the sum to 0.52 s, so the call runs once.
    for (int i = 0; i < 20; ++i) engine.frame(0.02);
    EXPECT_EQ(r.calls, 0);
    engine.time().timeScale = 0;
    for (int i = 0; i < 100; ++i) engine.frame(0.02);
    EXPECT_EQ(r.calls, 0);
    engine.time().timeScale = 1;
    for (int i = 0; i < 6; ++i) engine.frame(0.02);
    EXPECT_EQ(r.calls, 1);
}

}  // namespace
}  // namespace cc::test
