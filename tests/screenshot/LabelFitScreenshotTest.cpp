// Every label of the home screen and the round, each panel's included whether open or not, laid
// out as the renderer lays it out with the game's own font at 1280x720: in Chinese and in English
// no label runs out of its box, and none is drawn smaller than 12 px. Every panel is drawn in both
// languages too, for looking at (CC_KEEP_SCREENSHOTS=1 keeps them in /tmp).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GameWindowFixture.h"
#include "PixelChecks.h"
#include "engine/render/TextLayout.h"
#include "engine/render/sdl/FontMeasure.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "engine/ui/UiLayout.h"

namespace cc::test {
namespace {

constexpr float kSmallestText = 12;
constexpr float kSlack = 1;  // pixels a piece may reach past its box through rounding

/// What is wrong with how `label` fits its box, or "" when it fits.
std::string misfit(const Text& label, FontMeasure& fonts, TextLayout& layout) {
    std::optional<UiFrame> frame = uiFrameOf(label.gameObject());
    if (!frame) return "";
    // A label on a turned wheel is turned with it: its box and its size as it is drawn.
    const float scale = frame->toCanvas.applyVector({0, 1}).length();
    const UiRect box{{}, frame->rect.size * scale};
    const float pixels = label.fontSize * scale;
    if (pixels < kSmallestText - 0.01f) return "drawn at " + std::to_string(pixels) + " px";
    const int size = int(std::lround(pixels));
    auto measure = [&](std::string_view s) { return fonts.width(s, size); };
    const float lineHeight = fonts.lineSkip(size) * label.lineSpacing;
    if (lineHeight <= 0) return "no font at " + std::to_string(size) + " px";
    for (const PlacedText& p :
         layout.layout(label.runs(), box.size, label.align, label.verticalAlign, label.wrap, lineHeight, measure)) {
        if (p.x < -kSlack || p.x + p.width > box.size.x + kSlack)
            return "\"" + p.text + "\" is " + std::to_string(int(p.width)) + " px wide in a box of " +
                   std::to_string(int(box.size.x));
        if (label.wrap && (p.y < -kSlack || p.y + lineHeight > box.size.y + kSlack))
            return "\"" + p.text + "\" runs below its box of " + std::to_string(int(box.size.y)) + " px";
    }
    return "";
}

class LabelFit : public GameWindowFixture {
protected:
    /// Every label of the scene that does not fit, with its path and what is wrong.
    std::string misfits() {
        std::string out;
        TextLayout layout;
        for (const auto& root : engine.roots())
            for (Text* label : root->getBehavioursInChildren<Text>(true)) {
                if (label->text.empty()) continue;
                std::string problem = misfit(*label, fonts, layout);
                if (!problem.empty()) out += "\n  " + label->gameObject().path() + ": " + problem;
            }
        return out;
    }

    void open(const std::string& path) {
        GameObject* o = engine.findPath(path);
        ASSERT_NE(o, nullptr) << path;
        o->getBehaviour<Button>()->click();
        frames(20);
    }
    void close(const std::string& path) {
        if (GameObject* o = engine.findPath(path); o && o->activeInHierarchy()) o->getBehaviour<Button>()->click();
        frames(2);
    }

    FontMeasure fonts;
};

// Each panel stays in the scene while closed, so one look at the scene's labels covers them all.
TEST_F(LabelFit, EveryLabelFitsItsBoxInBothLanguagesAtTwelvePixelsOrMore) {
    ASSERT_TRUE(fonts.found());
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        TextLanguage::of(engine).fixForRun(english);
        for (const char* scene : {"Home", "Main"}) {
            engine.loadSceneNow(scene);
            frames(60 * 4);  // the home screen's title has dropped in
            EXPECT_EQ(misfits(), "") << "in " << scene;
        }
    }
}

// Each panel drawn in each language; the language switch reaches every one of them.
TEST_F(LabelFit, EveryPanelIsDrawnInBothLanguages) {
    std::map<std::string, RgbaImage> chinese;
    auto look = [&](const std::string& name, bool english) {
        RgbaImage img = shoot(name + (english ? "-en" : "-zh") + ".png");
        if (!english) {
            chinese[name] = img;
            return;
        }
        const RgbaImage& zh = chinese[name];
        ASSERT_EQ(img.pixels.size(), zh.pixels.size()) << name;
        int changed = 0;
        for (size_t i = 0; i < img.pixels.size(); ++i) changed += !sameColour(img.pixels[i], zh.pixels[i], 8);
        EXPECT_GT(changed, 200) << name << " looks the same in English";
    };
    for (bool english : {false, true}) {
        TextLanguage::of(engine).fixForRun(english);
        engine.loadSceneNow("Home");
        look("home", english);
        const std::pair<const char*, const char*> panels[] = {
            {"Canvas/SettingsButton", "Canvas/Settings/Panel/Card/Close"},
            {"Canvas/RewardButtons/DailyButton", "Canvas/Daily/Card/Close"},
            {"Canvas/RewardButtons/WheelButton", "Canvas/Dial/Panel/Card/Close"},
            {"Canvas/RewardButtons/OffersButton", "Canvas/Offers/Shop/Card/Close"},
            {"Canvas/PlayButton", "Canvas/MapSelection/MapPanel/Back"},
        };
        for (const auto& [opener, closer] : panels) {
            open(opener);
            const std::string name = engine.findPath(opener)->name();
            look("home-" + name, english);
            close(closer);
        }
        engine.loadSceneNow("Main");
        look("round", english);
        open("Canvas/TopBar/PauseButton");
        look("round-pause", english);
        open("Canvas/PauseLayer/PausePanel/Card/SettingsButton");
        look("round-settings", english);
    }
}

}  // namespace
}  // namespace cc::test
