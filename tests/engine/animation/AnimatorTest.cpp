// Animation state machines: triggers and bools move between states, clips key the object and its
// children, events reach the object's handlers, and a machine on real time runs while the game is
// halted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/render/AnimatedVisual.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cc {
namespace {

// Stands in for a panel script: counts the handler calls its animation makes.
class PanelScript : public Behaviour {
public:
    std::vector<std::string> calls;
    // Set by Scene. A panel loaded from a scene file leaves it null, so there endShow only records
    // its call and the machine runs on.
    Ref<Animator> anim;
    void endShow() {
        calls.push_back("endShow");
        if (anim) anim->setEnabled(false);  // as an end panel does at the end of its show
    }
    // Receives the event's "arg" text, so the prefix tells an event with an argument from a plain
    // handler call in the log.
    void note(const std::string& s) { calls.push_back("note:" + s); }
    void disableGO() {
        calls.push_back("disableGO");
        gameObject().setActive(false);
    }
    // Clip events name handlers by these strings. A type that declares none, such as Swatch, makes
    // a scene whose clip needs "note" fail to load.
    static void describe(TypeInfo<PanelScript>& t) {
        t.handler("endShow", &PanelScript::endShow).handler("note", &PanelScript::note).handler("disableGO", &PanelScript::disableGO);
    }
};

// Sets a trigger from its own per-frame update, as game code does.
class ShowOnce : public Behaviour {
public:
    Ref<Animator> anim;
    bool done = false;
    static void describe(TypeInfo<ShowOnce>&) {}

protected:
    void update() override {
        if (!done && anim) anim->setTrigger("show");
        // Set even when there is no animator, so the script gets one chance only, in its first
        // update.
        done = true;
    }
};

// A UI-like visual that is neither a sprite renderer nor anything else the engine knows.
class Swatch : public Behaviour, public AnimatedVisual {
public:
    // Holds the last keyed colour, which lets the tests read back what a colour track wrote.
    Color color;
    Color animatedColor() const override { return color; }
    void setAnimatedColor(const Color& c) override { color = c; }
    static void describe(TypeInfo<Swatch>&) {}
};

// The controller shared by most tests here. "show" leads from Hidden to Showing, whose clip lasts
// 0.5 s and then goes on to Shown by itself. Shown falls back to Hidden as soon as "On" is false,
// so a test that wants to stay there must set "On" first. "hide" works from any state. The hide
// track has no target, so it keys the animated object itself.
const char* kPanel = R"({
  "parameters": {"show": "trigger", "hide": "trigger", "On": "bool"},
  "states": [
    {"name": "Hidden", "clip": "hidden"},
    {"name": "Showing", "clip": "show", "next": "Shown"},
    {"name": "Shown", "clip": "idle"},
    {"name": "Hiding", "clip": "hide"}
  ],
  "transitions": [
    {"from": "Hidden", "to": "Showing", "trigger": "show"},
    {"from": "*", "to": "Hiding", "trigger": "hide"},
    {"from": "Shown", "to": "Hidden", "when": {"On": false}}
  ],
  "clips": {
    "hidden": {"tracks": [{"target": "Box", "property": "scale", "keys": [[0, [0, 0]]]}]},
    "show": {"length": 0.5,
             "tracks": [{"target": "Box", "property": "scale", "keys": [[0, [0, 0]], [0.5, [1, 1]]]},
                        {"target": "Box", "property": "color", "keys": [[0, "#00000000"], [0.5, "#FF8000FF"]]}],
             "events": [{"time": 0.25, "handler": "note", "arg": "half"}, {"time": 0.5, "handler": "endShow"}]},
    "idle": {"loop": true, "length": 0.2, "events": [{"time": 0.1, "handler": "note", "arg": "tick"}]},
    "hide": {"length": 0.3, "tracks": [{"property": "active", "keys": [[0, true], [0.3, false]]}]}
  }
})";

// A fresh engine with one animated panel and its child, stepped by hand. The pointers belong to
// objects the engine holds, so they are good only while those objects live.
struct Scene {
    Engine engine;
    GameObject* panel = nullptr;
    GameObject* box = nullptr;
    Animator* anim = nullptr;
    PanelScript* script = nullptr;
    Swatch* swatch = nullptr;

    // The types are registered first because the handlers are declared through them. The child
    // must be called "Box", the target named by the tracks in kPanel. The script is added after
    // the controller is set, so its handlers have to be found later than setController.
    explicit Scene(const char* controller = kPanel, bool unscaled = false) {
        registerEngineTypes(engine.types());
        engine.types().add<PanelScript>("PanelScript");
        engine.types().add<Swatch>("Swatch");
        panel = &engine.createObject("Panel");
        box = &engine.createObject("Box", panel);
        swatch = &box->addBehaviour<Swatch>();
        anim = &panel->addBehaviour<Animator>();
        anim->unscaledTime = unscaled;
        anim->setController(AnimatorController::parse(controller, "test panel"));
        script = &panel->addBehaviour<PanelScript>();
        script->anim = anim;
    }
    void run(float seconds) {
        // Rounds to whole frames of 1/60 s, so 0.2 s is 12 frames and a product that lands just
        // under a whole number does not lose one.
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) engine.frame(1.0 / 60);
    }
};

TEST(Animator, TriggerPlaysTheStateAndItsEventsCallTheObjectsHandlers) {
    Scene s;
    s.run(0.1f);
    EXPECT_EQ(s.anim->currentState(), "Hidden");
    EXPECT_EQ(s.box->transform().localScale(), Vec2(0, 0));

    s.anim->setTrigger("show");
    s.run(0.2f);
    EXPECT_EQ(s.anim->currentState(), "Showing");
    EXPECT_FALSE(s.anim->getBool("show")) << "the transition consumes its trigger";
    EXPECT_TRUE(s.script->calls.empty());
    s.run(0.1f);
    EXPECT_EQ(s.script->calls, std::vector<std::string>{"note:half"});
    // At 0.3 s of a 0.5 s clip the scale has gone 0.3 / 0.5 = 0.6 of the way from 0 to 1. Red runs
    // from 0 to 255 over the same keys, so it is near 0.6 too. The tolerance allows for a frame or
    // so of offset.
    EXPECT_NEAR(s.box->transform().localScale().x, 0.3f * 2, 0.05f);
    EXPECT_NEAR(s.swatch->color.r, 0.6f, 0.05f);

    s.run(0.3f);
    EXPECT_EQ(s.script->calls, (std::vector<std::string>{"note:half", "endShow"}));
    EXPECT_FALSE(s.anim->enabled()) << "the handler disabled the machine";
    // Exact equality holds because the last keys are applied as they stand once the clip reaches
    // its end, even though endShow stops the machine in that same step.
    EXPECT_EQ(s.box->transform().localScale(), Vec2(1, 1));
    EXPECT_EQ(s.swatch->color, Color::rgba8(255, 128, 0, 255));
}

// Game is created after Panel, so stepping each object in creation order would take the trigger a
// frame late. The test needs machines to step after the game's updates, and a state time above
// zero shows that the new state already advanced in that one frame.
TEST(Animator, TriggerSetInAGameUpdateIsTakenInThatFrame) {
    Scene s;
    s.engine.types().add<ShowOnce>("ShowOnce");
    auto& game = s.engine.createObject("Game").addBehaviour<ShowOnce>();
    game.anim = s.anim;
    s.run(1.0f / 60);
    EXPECT_EQ(s.anim->currentState(), "Showing");
    EXPECT_GT(s.anim->stateTime(), 0.0f);
}

// Both machines get the same trigger and the same 60 frames. A time step of zero still lets the
// scaled one take its transition, but its clip stays at 0 and fires no events.
TEST(Animator, RealTimeMachineRunsAtTimeScaleZeroAndScaledOneStandsStill) {
    Scene realTime(kPanel, true), scaled(kPanel, false);
    for (Scene* s : {&realTime, &scaled}) {
        s->engine.time().timeScale = 0;
        s->anim->setTrigger("show");
        s->run(1.0f);
    }
    EXPECT_EQ(realTime.script->calls, (std::vector<std::string>{"note:half", "endShow"}));
    EXPECT_EQ(realTime.anim->currentState(), "Showing") << "endShow disabled it at the clip's last moment";
    // A full second has passed, yet the time is exactly the clip's length: it is held at 0.5, and
    // the disabled machine never takes the step to Shown.
    EXPECT_EQ(realTime.anim->stateTime(), 0.5f);
    EXPECT_EQ(scaled.anim->currentState(), "Showing");
    EXPECT_EQ(scaled.anim->stateTime(), 0.0f);
    EXPECT_TRUE(scaled.script->calls.empty());
}

// Disabling pauses the machine without resetting it. The 60 frames run while it is off must not
// move the clip, and the "hide" trigger set meanwhile must wait rather than be lost.
TEST(Animator, DisabledMachineKeepsItsPlaceAndPendingTriggers) {
    Scene s;
    s.anim->setTrigger("show");
    s.run(0.2f);
    float t = s.anim->stateTime();
    s.anim->setEnabled(false);
    s.anim->setTrigger("hide");
    s.run(1.0f);
    EXPECT_EQ(s.anim->currentState(), "Showing");
    EXPECT_EQ(s.anim->stateTime(), t);
    s.anim->setEnabled(true);
    s.run(1.0f / 60);
    EXPECT_EQ(s.anim->currentState(), "Hiding") << "the trigger set while disabled is taken once enabled";
}

TEST(Animator, ResetGoesBackToTheDefaultStateAndClearsParameters) {
    Scene s;
    // Without this, Shown would drop back to Hidden through its "On" is false transition, and the
    // check for Shown below could not tell that from a reset.
    s.anim->setBool("On", true);
    s.anim->setTrigger("show");
    s.run(0.7f);
    // endShow switched the machine off at 0.5 s, so it needs enabling and one more frame to move
    // from Showing to Shown.
    s.anim->setEnabled(true);
    s.run(1.0f / 60);
    EXPECT_EQ(s.anim->currentState(), "Shown");
    // Left pending on purpose, with no frame in between. If reset kept it, the frames run
    // afterwards would take the machine to Hiding.
    s.anim->setTrigger("hide");
    s.anim->reset();
    EXPECT_EQ(s.anim->currentState(), "Hidden");
    EXPECT_FALSE(s.anim->getBool("On"));
    EXPECT_FALSE(s.anim->getBool("hide"));
    s.run(0.2f);
    EXPECT_EQ(s.anim->currentState(), "Hidden");
}

TEST(Animator, LoopingClipFiresItsEventEveryLoopAndBoolLeavesIt) {
    Scene s;
    s.anim->setBool("On", true);
    s.anim->setTrigger("show");
    s.run(0.5f);
    s.anim->setEnabled(true);  // endShow switched it off
    s.script->calls.clear();
    s.run(1.0f);
    // The idle clip lasts 0.2 s with its event at 0.1 s, so one second gives ticks at about 0.1,
    // 0.3, 0.5, 0.7 and 0.9 s. The next would come at 1.1 s, which leaves room for the frame spent
    // entering Shown.
    EXPECT_EQ(std::count(s.script->calls.begin(), s.script->calls.end(), "note:tick"), 5);
    s.anim->setBool("On", false);
    s.run(1.0f / 60);
    EXPECT_EQ(s.anim->currentState(), "Hidden");
}

// The active track holds true until its key at 0.3 s instead of blending, so the panel is still on
// at 0.2 s and off at 0.4 s. Hiding has no next state, so switching the panel on by hand is undone
// by the held last key.
TEST(Animator, ActiveKeyCanSwitchTheAnimatedObjectItselfOff) {
    Scene s;
    s.anim->setTrigger("hide");
    s.run(0.2f);
    EXPECT_TRUE(s.panel->activeSelf());
    s.run(0.2f);
    EXPECT_FALSE(s.panel->activeSelf());
    s.panel->setActive(true);
    s.run(0.1f);
    EXPECT_FALSE(s.panel->activeSelf()) << "the finished hide clip holds its last key";
}

// One clip of 1 s, read at its middle, so the linear tracks should all be near 0.5. The same
// property name can land on different behaviours: alpha goes to a sprite's colour on Box but to
// the CanvasGroup on Group.
TEST(Animator, KeysReachSpritesImagesLabelsAndGroups) {
    Scene s(R"({"states": [{"name": "Fade", "clip": "fade"}],
               "clips": {"fade": {"tracks": [
                 {"target": "Box", "property": "alpha", "keys": [[0, 1], [1, 0]]},
                 {"target": "Bar", "property": "fill", "keys": [[0, 0], [1, 1]]},
                 {"target": "Bar", "property": "color", "keys": [[0, "#000000FF"], [1, "#FFFFFFFF"]]},
                 {"target": "Group", "property": "alpha", "keys": [[0, 0], [1, 1]]},
                 {"target": "Label", "property": "color", "curve": "step", "keys": [[0, "#FF0000FF"], [0.4, "#00FF00FF"]]}]}}})");
    s.box->getBehaviour<Swatch>()->setEnabled(false);
    // The replacement must also be named "Box" for the track to find it. It and the other targets
    // are made after the controller was set, so this also relies on targets being looked up later.
    // The scene's own box and swatch pointers must not be used from here on.
    s.engine.destroyImmediate(s.box);
    GameObject& box = s.engine.createObject("Box", s.panel);
    auto& sprite = box.addBehaviour<SpriteRenderer>();
    sprite.color = Color::rgba8(255, 0, 0, 255);
    auto& bar = s.engine.createObject("Bar", s.panel).addBehaviour<Image>();
    GameObject& group = s.engine.createObject("Group", s.panel);
    auto& groupAlpha = group.addBehaviour<CanvasGroup>();
    auto& groupImage = group.addBehaviour<Image>();
    auto& label = s.engine.createObject("Label", s.panel).addBehaviour<Text>();
    s.run(0.5f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
    EXPECT_EQ(sprite.color.r, 1.0f) << "alpha keys leave the tint's colour alone";
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(bar.color.g, 0.5f, 0.02f);
    EXPECT_NEAR(groupAlpha.alpha, 0.5f, 0.02f);
    EXPECT_EQ(groupImage.color.a, 1.0f) << "a group fades as a whole, its image keeps its own alpha";
    // A step curve jumps at its key instead of mixing, so at 0.5 s the label is exactly the green
    // set at 0.4 s, with no red left.
    EXPECT_EQ(label.color, Color::rgba8(0, 255, 0, 255));
}

// ---------------------------------------------------------------- strict loading

struct BadController {
    const char* text;
    const char* expected;  // a fragment of the message
};

// Each case breaks one rule of the controller format and must be refused with a message that leads
// to the spot.
class AnimatorControllerErrors : public ::testing::TestWithParam<BadController> {};

TEST_P(AnimatorControllerErrors, NameWhatIsWrong) {
    try {
        AnimatorController::parse(GetParam().text, "panel.json");
        // Reached only if parse returns normally, so a controller accepted by mistake fails the
        // test. An exception other than LoadError is not caught here and fails it as well.
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
        // The source name given to parse has to appear in the message, since the path inside the
        // JSON does not say which file it belongs to.
        EXPECT_NE(std::string(e.what()).find("panel.json"), std::string::npos) << e.what();
    }
}

// The expected fragments start with the path to the faulty value, with indices counted from 0. For
// example, keys/1/0 is the first element of the second key, its time: 0.2 after 0.5 breaks the
// time order. A looping clip never ends, so a "next" after it could never be taken and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerErrors,
    ::testing::Values(
        BadController{R"({"states": []})", "/states: expected a non-empty array of states"},
        BadController{R"({"states": [{"name": "A", "clip": "nope"}]})", "/states/0/clip: expected the name of a clip"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "t"}]})",
                      "/transitions/0/to: expected one of the states [A]"},
        BadController{R"({"parameters": {"On": "bool"}, "states": [{"name": "A"}],
                          "transitions": [{"from": "*", "to": "A", "trigger": "On"}]})",
                      "/transitions/0/trigger: expected a parameter declared as \"trigger\""},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]})",
                      "/transitions/0: expected a \"trigger\" or \"when\" condition"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "when": {"Open": true}}]})",
                      "/transitions/0/when/Open: expected a parameter declared"},
        BadController{R"({"states": [{"name": "A", "clip": "c"}],
                          "clips": {"c": {"tracks": [{"property": "wobble", "keys": [[0, 1]]}]}}})",
                      "/clips/c/tracks/0/property: expected one of [position, scale"},
        BadController{R"({"states": [{"name": "A", "clip": "c"}],
                          "clips": {"c": {"tracks": [{"property": "alpha", "keys": [[0.5, 1], [0.2, 0]]}]}}})",
                      "/clips/c/tracks/0/keys/1/0: expected keys in time order"},
        BadController{R"({"states": [{"name": "A", "clip": "c"}],
                          "clips": {"c": {"tracks": [{"property": "position", "keys": [[0, 1]]}]}}})",
                      "/clips/c/tracks/0/keys/0/1: expected a vector [x, y]"},
        BadController{R"({"states": [{"name": "A", "clip": "c", "next": "A"}], "clips": {"c": {"loop": true, "length": 1}}})",
                      "/states/0/next: expected a state whose clip ends"},
        BadController{R"({"states": [{"name": "A"}], "speed": 2})", "/speed: expected one of the fields"}));

// A scene names its controller file; the file and the objects it animates are checked at load.
class AnimatorLoading : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's files. Tests
    // within one process reuse the same folder, which works because the destructor removes it
    // after each test.
    AnimatorLoading() : dir(std::filesystem::temp_directory_path() / ("cc-anim-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        std::filesystem::create_directories(dir / "animations");
        write("animations/Panel.json", kPanel);
        std::filesystem::create_directories(dir / "sprites");
        // Two sprites that differ only in colour, for the sprite track test to switch between by
        // name.
        write("sprites/frames.json", R"({"sprites": {
            "frameA": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0.5}, "color": "#FF0000"}]},
            "frameB": {"size": [1, 1], "shapes": [{"circle": {"center": [0, 0], "radius": 0.5}, "color": "#00FF00"}]}}})");
    }
    ~AnimatorLoading() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before an
    // engine reads it.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // The controller is pasted in as raw JSON, so a file name must bring its own quotes, as in
    // "\"Panel\"", while an inline controller is passed as an object. The other two arguments let
    // a test break the track's target or the event's handler.
    std::string scene(const std::string& boxName, const std::string& scriptType, const std::string& controller) {
        return R"({"objects": [{"name": "Panel", "behaviours": [{"type": "Animator", "controller": )" + controller +
               R"(}, {"type": ")" + scriptType + R"("}], "children": [{"name": ")" + boxName + R"("}]}]})";
    }
    // Gives the load's message, or an empty string if the scene loads, in which case the callers'
    // searches for a fragment fail. Swatch is registered so that a scene using it as its script
    // fails for the missing handler and not for an unknown type.
    std::string loadError(const std::string& sceneText) {
        write("scenes/S.json", sceneText);
        Engine e(dir.string());
        registerEngineTypes(e.types());
        e.types().add<PanelScript>("PanelScript");
        e.types().add<Swatch>("Swatch");
        try {
            e.loadSceneNow("S");
        } catch (const LoadError& err) {
            return err.what();
        }
        return "";
    }
    std::filesystem::path dir;
};

TEST_F(AnimatorLoading, GoodSceneLoadsAndRuns) {
    write("scenes/S.json", scene("Box", "PanelScript", "\"Panel\""));
    Engine e(dir.string());
    registerEngineTypes(e.types());
    e.types().add<PanelScript>("PanelScript");
    e.loadSceneNow("S");
    auto* anim = e.findPath("Panel")->getBehaviour<Animator>();
    ASSERT_NE(anim, nullptr);
    // Keeps the machine in Shown once it gets there, so that the idle clip can run and tick.
    anim->setBool("On", true);
    anim->setTrigger("show");
    for (int i = 0; i < 60; ++i) e.frame(1.0 / 60);
    const auto& calls = e.findPath("Panel")->getBehaviour<PanelScript>()->calls;
    // The calls begin with note:half at 0.25 s, endShow at 0.5 s and the first tick about 0.1 s
    // into Shown. More ticks follow within the second, hence a lower bound and not an exact count.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1], "endShow");
    EXPECT_EQ(calls[2], "note:tick");
    EXPECT_EQ(anim->currentState(), "Shown");
}

// Sprite keys switch at their times and cannot be blended. With keys at 0 and 0.1 s in a 0.2 s
// loop, the picture changes at about 0.1, 0.2 and 0.3 s, which gives four entries in 0.35 s.
TEST_F(AnimatorLoading, SpriteKeysFlipThePicture) {
    const char* flipBook = R"({"states": [{"name": "Play", "clip": "flip"}],
        "clips": {"flip": {"loop": true, "length": 0.2,
                           "tracks": [{"target": "Box", "property": "sprite", "keys": [[0, "frameA"], [0.1, "frameB"]]}]}}})";
    write("scenes/S.json", R"({"objects": [{"name": "Packet", "behaviours": [{"type": "Animator", "controller": )" +
                               std::string(flipBook) + R"(}], "children": [{"name": "Box", "behaviours": [{"type": "SpriteRenderer"}]}]}]})");
    Engine e(dir.string());
    registerEngineTypes(e.types());
    e.loadSceneNow("S");
    auto* sprite = e.findPath("Packet/Box")->getBehaviour<SpriteRenderer>();
    std::vector<std::string> seen;
    for (int i = 0; i < 21; ++i) {  // 0.35 s: two loops and a half
        e.frame(1.0 / 60);
        // Records a name only when it differs from the one before, so the list holds the changes
        // and not one entry per frame.
        if (seen.empty() || seen.back() != sprite->sprite.name()) seen.push_back(sprite->sprite.name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"frameA", "frameB", "frameA", "frameB"}));

    std::string bad = flipBook;
    // Only the first frameB is replaced, which is the one in the second key. The check looks for
    // frameZ in the message, so it is the unknown sprite name that must stop the load, even though
    // Box has no renderer here.
    bad.replace(bad.find("frameB"), 6, "frameZ");
    std::string err = loadError(R"({"objects": [{"name": "Packet", "behaviours": [{"type": "Animator", "controller": )" + bad +
                                R"(}], "children": [{"name": "Box"}]}]})");
    EXPECT_NE(err.find("not \"frameZ\""), std::string::npos) << err;
}

// One scene each for a missing track target, a script without the handler, a missing controller
// file and a faulty inline controller. For the missing file, the message must name both the place
// in the scene that refers to it and the file that was looked for.
TEST_F(AnimatorLoading, BrokenReferencesStopTheLoad) {
    EXPECT_NE(loadError(scene("Crate", "PanelScript", "\"Panel\"")).find("a child \"Box\" below \"Panel\""), std::string::npos);
    EXPECT_NE(loadError(scene("Box", "Swatch", "\"Panel\"")).find("the handler \"note\""), std::string::npos);
    std::string missing = loadError(scene("Box", "PanelScript", "\"Nope\""));
    EXPECT_NE(missing.find("S.json: /objects/0/behaviours/0/controller"), std::string::npos) << missing;
    EXPECT_NE(missing.find("animations/Nope.json"), std::string::npos) << missing;
    std::string inlineBad = loadError(scene("Box", "PanelScript", R"({"states": [{"name": "A", "clip": 3}]})"));
    // For an inline controller the path runs on from the scene's own path into the controller, so
    // it leads straight to the value 3 given as the clip name.
    EXPECT_NE(inlineBad.find("S.json: /objects/0/behaviours/0/controller/states/0/clip: expected a string"), std::string::npos)
        << inlineBad;
}

}  // namespace
}  // namespace cc
