// The English text table: exact texts and texts with numbers in them translate, anything else is
// left alone; a broken table is refused naming the JSON pointer and what was wrong. Labels draw
// the translation while keeping the text the game wrote.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "engine/ui/TextTable.h"

namespace cc {
namespace {

// Follows a translation table from its JSON source to a label on screen. This small table serves
// the translation test and the label test, while the refusal test feeds in broken sources of its
// own. A {n} stands for a number, which is carried over into the translation. A label in an engine
// that has the TextLanguage system takes its runs from the table once English is chosen, and its
// own text field stays as it was.
const char* kTable = R"json({"texts": {"暂停": "Paused", "{n} 金币": "{n} coins", "{n} ({n} 秒)": "{n} ({n} s)",
                                  "最佳:{n}": "Best: {n}"}})json";

TEST(TextTable, TranslatesTextsAndTheNumbersInThem) {
    TextTable table = TextTable::parse(kTable, "en.json");
    struct Case {
        const char* text;
        const char* shown;  // nullptr: no translation
    };
    // An entry must match the whole text, so a trailing space or "!" leaves it untranslated, and
    // {n} takes a sign or a decimal point but not "x". Lines are looked up one by one, and a
    // single line without an entry, even an empty last one, leaves the whole text untranslated.
    const Case cases[] = {
        {"暂停", "Paused"},    {"2000 金币", "2000 coins"}, {"-5 金币", "-5 coins"}, {"120 (2.5 秒)", "120 (2.5 s)"},
        {"最佳:0", "Best: 0"}, {" 金币", nullptr},          {"20 金币!", nullptr},   {"暂停 ", nullptr},
        {"x 金币", nullptr},
        {"暂停\n2000 金币", "Paused\n2000 coins"}, {"暂停\n20 金币!", nullptr}, {"暂停\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto shown = table.translate(c.text);
        if (c.shown)
            EXPECT_EQ(shown.value_or("(none)"), c.shown);
        else
            EXPECT_FALSE(shown) << *shown;
    }
}

TEST(TextTable, ABrokenTableIsRefusedNamingWhereAndWhy) {
    struct Case {
        std::string text, message;
    };
    // The last source is one byte over the limit: kMaxBytes is 262144 and the text holds 262145
    // spaces. It is refused for its size, with no complaint about the JSON.
    const Case cases[] = {
        {"[1]", "en.json: /: expected an object with \"texts\""},
        {R"({"texts": {}, "extra": 1})", "en.json: /extra: unknown field (expected texts)"},
        {R"({"text": {}})", "en.json: /text: unknown field (expected texts)"},
        {R"({})", "en.json: /texts: expected an object of texts and their translations"},
        {R"({"texts": {"a": 3}})", "en.json: /texts/a: expected a non-empty translation"},
        {R"({"texts": {"a": ""}})", "en.json: /texts/a: expected a non-empty translation"},
        {R"({"texts": {"": "b"}})", "en.json: /texts/: expected a non-empty text to translate"},
        {R"({"texts": {"{n} 金币": "coins"}})",
         "en.json: /texts/{n} 金币: expected the translation to hold 1 {n}, got 0"},
        {R"({"texts": {"a": )", "en.json: /texts/a: expected valid JSON"},
        {std::string(TextTable::kMaxBytes + 1, ' '), "en.json: /: expected at most 262144 bytes, got 262145"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 40 characters so that the oversized source does not flood a failure
        // report.
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            TextTable::parse(c.text, "en.json");
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            // Finding the message at position 0 means the error must begin with it; more detail
            // may follow, such as what the JSON parser adds.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(TextLanguage, LabelsDrawTheChosenLanguageAndKeepTheirText) {
    Engine engine;
    TextLanguage& language = engine.addSystem<TextLanguage>(TextTable::parse(kTable, "en.json"));
    Text& label = engine.createObject("Label").addBehaviour<Text>();
    label.text = "2000 金币";
    EXPECT_EQ(label.runs().at(0).text, "2000 金币") << "Chinese until English is chosen";
    language.choose(true);
    EXPECT_EQ(label.runs().at(0).text, "2000 coins") << "a label already drawn follows the switch";
    EXPECT_EQ(label.text, "2000 金币");
    label.text = "没有";
    EXPECT_EQ(label.runs().at(0).text, "没有") << "a text the table lacks is drawn as written";

    // English was still on from the choice above, so the false below shows both that fixing the
    // run's language switched it back and that the stored value then changed nothing.
    language.fixForRun(false);
    language.applyStored(true);
    EXPECT_FALSE(language.english()) << "a run's own language outlasts the stored one";
    language.choose(true);
    EXPECT_TRUE(language.english()) << "the player's choice on the panel still counts";
}

}  // namespace
}  // namespace cc
