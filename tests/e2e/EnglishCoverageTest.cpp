// Every text the player reads has an English form in content/text/en.json: each Chinese text the
// scenes and templates write (labels and the fields that become labels: map names, mission and task
// lines), and each label's text as the game sets it in play, through the home screen with every
// panel open and a whole round to its end panel with the shop open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "RoundSceneFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "game/scoring/GUIManager.h"

namespace cc::test {
namespace {

std::string listed(const std::set<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += "\n  " + t;
    return out;
}

bool hasChinese(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0xE3 && c <= 0xE9) return true;  // the lead bytes of the CJK ideographs in UTF-8
    return false;
}

void collectChinese(const nlohmann::json& value, std::set<std::string>& out) {
    if (value.is_string() && hasChinese(value.get<std::string>())) out.insert(value.get<std::string>());
    if (value.is_structured())
        for (const auto& item : value) collectChinese(item, out);
}

std::set<std::string> chineseInContent() {
    std::set<std::string> texts;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(CRASHCOURSE_CONTENT_DIR) / folder))
            if (entry.path().extension() == ".json")
                collectChinese(nlohmann::json::parse(std::ifstream(entry.path())), texts);
    return texts;
}

class EnglishCoverage : public RoundSceneFixture {
protected:
    const TextTable& table() { return TextLanguage::of(engine).table(); }

    /// Every label of the scene now, shown or not, whose text the table cannot translate.
    void collectUntranslatedLabels(std::set<std::string>& out) {
        for (const auto& root : engine.roots())
            for (Text* label : root->getBehavioursInChildren<Text>(true))
                if (hasChinese(label->text) && !table().translate(label->text)) out.insert(label->text);
    }

    void clickIfThere(const std::string& path) {
        if (GameObject* o = engine.findPath(path))
            if (Button* b = o->getBehaviour<Button>()) b->click();
        runUntil([] { return false; }, 0.4);
    }
};

TEST_F(EnglishCoverage, EveryChineseTextInTheContentHasAnEnglishEntry) {
    std::set<std::string> missing;
    for (const std::string& text : chineseInContent())
        if (!table().translate(text)) missing.insert(text);
    EXPECT_TRUE(missing.empty()) << "no English for:" << listed(missing);
}

TEST_F(EnglishCoverage, EveryLabelTheGameSetsInPlayHasAnEnglishEntry) {
    std::set<std::string> missing;
    engine.loadSceneNow("Home");
    runUntil([] { return false; }, 0.5);
    for (const char* open :
         {"Canvas/SettingsButton", "Canvas/RewardButtons/DailyButton", "Canvas/RewardButtons/WheelButton",
          "Canvas/Dial/Panel/Card/Controls/Free", "Canvas/RewardButtons/OffersButton", "Canvas/ExitButton"}) {
        clickIfThere(open);
        collectUntranslatedLabels(missing);
    }
    engine.loadSceneNow("Home");
    chooseMapAtHome(0);
    ASSERT_TRUE(runUntil([&] { return engine.sceneName() == "Main" && PlayerControlManager::Instance; }, 3));
    runUntil([] { return false; }, 0.5);
    collectUntranslatedLabels(missing);
    launchAtFullPower();
    ASSERT_TRUE(runUntil(
        [&] { return engine.findPath("Canvas/EndPanel") && engine.findPath("Canvas/EndPanel")->activeInHierarchy(); },
        30));
    runUntil([] { return false; }, 2);
    collectUntranslatedLabels(missing);
    clickIfThere("Canvas/VehicleButton");
    collectUntranslatedLabels(missing);
    EXPECT_TRUE(missing.empty()) << "no English for:" << listed(missing);
}

}  // namespace
}  // namespace cc::test
