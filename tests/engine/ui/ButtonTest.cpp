// Buttons under the pointer: press, release and click reach the topmost target only; what lies
// on top (a panel, a higher canvas) blocks; labels let the pointer through to their button; a
// non-interactable button (or one in a locked group) takes nothing and is drawn greyed.
#include "UiFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace cc::test {
namespace {

using Events = std::vector<std::string>;

// Adds nothing to UiFixture and only gives these tests a suite name. They place buttons by centre
// and size, move the pointer, and compare the recorded events, each written as the button's name
// and what happened to it.
class ButtonPointer : public UiFixture {};

TEST_F(ButtonPointer, PressReleaseAndClickInThatOrder) {
    button("Play", {200, 200}, {100, 60});
    pressAt({210, 190});
    EXPECT_EQ(events, (Events{"Play.press"}));
    // The pressed state has to hold between the two pointer events, not merely flash up during the
    // press.
    EXPECT_TRUE(engine.findPath("Canvas/Play")->getBehaviour<Button>()->isPressed());
    releaseAt({210, 190});
    EXPECT_EQ(events, (Events{"Play.press", "Play.release", "Play.click"}));
}

TEST_F(ButtonPointer, ReleasingElsewhereReleasesWithoutClicking) {
    button("Play", {200, 200}, {100, 60});
    pressAt({200, 200});
    // The pointer leaves the button while held down. The button that took the press still gets the
    // release, so that it does not stay pressed, but no click.
    moveTo({600, 600});
    releaseAt({600, 600});
    EXPECT_EQ(events, (Events{"Play.press", "Play.release"}));
}

TEST_F(ButtonPointer, OnlyTheTopmostOfOverlappingButtonsIsHit) {
    button("Under", {200, 200}, {200, 200});
    button("Over", {250, 200}, {100, 100});  // later sibling: drawn on top
    // Over spans x 200 to 300 and Under 100 to 300, so 260 lies in both and 120 only in Under.
    clickAt({260, 200});
    clickAt({120, 200});  // only Under is there
    EXPECT_EQ(events, (Events{"Over.press", "Over.release", "Over.click", "Under.press", "Under.release", "Under.click"}));
}

TEST_F(ButtonPointer, APanelOnTopBlocksEvenWhenTransparentAndALabelDoesNot) {
    Button& b = button("Play", {200, 200}, {100, 60});
    // The label is a child of the button, and centred at 50, 30 with the button's own size it
    // covers all of it. Every click on the button goes through the label.
    GameObject& label = rect("Label", {50, 30}, {100, 60}, &b.gameObject());
    label.addBehaviour<Text>().text = "开始";
    clickAt({200, 200});
    GameObject& panel = rect("Panel", {640, 360}, {1280, 720});
    // Alpha 0 makes the panel invisible, yet it still catches the pointer: the second click adds
    // no event.
    panel.addBehaviour<Image>().color = Color{0, 0, 0, 0};
    clickAt({200, 200});
    EXPECT_EQ(events, (Events{"Play.press", "Play.release", "Play.click"}));
    panel.setActive(false);
    clickAt({200, 200});
    EXPECT_EQ(events.size(), 6u) << "an inactive panel catches nothing";
}

TEST_F(ButtonPointer, AHigherCanvasIsOnTopWhateverTheSceneOrder) {
    GameObject& top = engine.createObject("Top");
    top.addBehaviour<Canvas>().sortingOrder = 5;
    // This button is created first and the other later, so by creation order alone the other would
    // be on top. The sorting order has to outweigh that.
    button("OnTop", {200, 200}, {100, 100}, &top);
    button("Below", {200, 200}, {100, 100});  // on the first canvas, created later
    clickAt({200, 200});
    EXPECT_EQ(events, (Events{"OnTop.press", "OnTop.release", "OnTop.click"}));
}

TEST_F(ButtonPointer, NotInteractableTakesNothingBlocksAndIsGreyed) {
    button("Under", {200, 200}, {200, 200});
    Button& b = button("Locked", {200, 200}, {100, 100});
    b.interactable = false;
    clickAt({200, 200});
    EXPECT_TRUE(events.empty()) << "the locked button still covers the one under it";
    EXPECT_FALSE(b.click()) << "nor does a script click it";
    auto* ui = engine.system<UISystem>();
    // Starts as false, so the check also fails if the button is not among the UI's elements at
    // all.
    bool greyed = false;
    for (auto& e : ui->elements())
        if (e.object == &b.gameObject()) greyed = e.greyed;
    EXPECT_TRUE(greyed);
    // The same button works again once the flag is back, so the lock leaves nothing behind.
    b.interactable = true;
    clickAt({200, 200});
    EXPECT_EQ(events, (Events{"Locked.press", "Locked.release", "Locked.click"}));
}

TEST_F(ButtonPointer, CanvasGroupsLockOrLetThrough) {
    button("Back", {200, 200}, {200, 200});
    // The group covers the whole canvas, but only Front is inside it; Back lies beneath, outside
    // the group's control.
    GameObject& group = rect("Group", {640, 360}, {1280, 720});
    auto& g = group.addBehaviour<CanvasGroup>();
    button("Front", {200, 200}, {100, 100}, &group);
    g.interactable = false;
    clickAt({200, 200});
    EXPECT_TRUE(events.empty()) << "a locked group's button blocks but does not press";
    // Set back before the second half, so that the click there depends on blocksRaycasts alone.
    // The pointer then passes through the group, and Back gets the click.
    g.interactable = true;
    g.blocksRaycasts = false;
    clickAt({200, 200});
    EXPECT_EQ(events, (Events{"Back.press", "Back.release", "Back.click"}));
}

TEST_F(ButtonPointer, RotatedAndScaledButtonsAreHitWhereTheyAreDrawn) {
    Button& b = button("Wheel", {400, 400}, {200, 20});
    // After the turn the button spans x 390 to 410 and y 300 to 500. The click at 400, 480 hits;
    // the one at 480, 400 would have hit the unturned shape and must now miss.
    b.transform().setLocalRotation(90);  // now 20 wide, 200 tall
    clickAt({400, 480});
    clickAt({480, 400});
    EXPECT_EQ(events, (Events{"Wheel.press", "Wheel.release", "Wheel.click"}));
}

// Stands in for game logic that a scene file binds to a button. Each handler appends to one log,
// so the log shows both which handlers ran and in what order.
class Calls : public Behaviour {
public:
    std::vector<std::string> log;
    void Charge() { log.push_back("Charge"); }
    void Launch() { log.push_back("Launch"); }
    // Takes the number given as "arg" in the scene's binding, which shows that the argument
    // arrives.
    void Open(int page) { log.push_back("Open:" + std::to_string(page)); }
    static void describe(TypeInfo<Calls>& t) {
        // The scene finds a method by the string given here, so these names must match the
        // "handler" entries in the JSON below.
        t.handler("Charge", &Calls::Charge).handler("Launch", &Calls::Launch).handler("Open", &Calls::Open);
    }
};

TEST(ButtonContent, HandlersBoundInTheSceneRunOnPressReleaseAndClick) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("cc-button-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The engine below uses this folder as its content root, and the scene names the sprite
    // "button", so the sprites have to be there too.
    std::filesystem::copy(std::string(CRASHCOURSE_CONTENT_DIR) + "/sprites", dir / "sprites");
    // The stream is a temporary, destroyed at the end of this statement; the file is therefore
    // flushed and closed before the engine loads it.
    std::ofstream(dir / "scenes/Buttons.json") << R"({"objects": [
      {"name": "Logic", "behaviours": [{"type": "Calls"}]},
      {"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
        {"name": "Play", "position": [0, 0], "behaviours": [
          {"type": "RectTransform", "size": [200, 100]},
          {"type": "Image", "sprite": "button", "color": "#FF8800"},
          {"type": "Button",
           "onPress": [{"target": "Logic", "handler": "Charge"}],
           "onRelease": [{"target": "Logic", "handler": "Launch"}],
           "onClick": [{"target": "Logic", "handler": "Open", "arg": 2}]}]}]}]})";
    {
        // The engine lives in its own block so that it is gone before the folder it loads from is
        // removed.
        Engine engine(dir.string());
        registerEngineTypes(engine.types());
        // Must come before the scene is loaded, since the scene creates its behaviour by this type
        // name.
        engine.types().add<Calls>("Calls");
        installPresentation(engine, PresentationOptions{});
        engine.loadSceneNow("Buttons");
        auto* calls = engine.find("Logic")->getBehaviour<Calls>();
        engine.input().setPointer({640, 360});  // the button sits at the canvas centre
        engine.input().pointerPress();
        engine.frame(1 / 60.0);
        EXPECT_EQ(calls->log, (Events{"Charge"}));
        engine.input().pointerRelease();
        engine.frame(1 / 60.0);
        // Release comes before click, and both arrive within the one frame after the pointer is
        // let go.
        EXPECT_EQ(calls->log, (Events{"Charge", "Launch", "Open:2"}));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cc::test
