// Every loader of content files meets a hostile file the same way: nesting far beyond any real
// content, or a number no double holds, is refused with one message naming the file, the JSON
// pointer where reading stopped and what was wrong, and nothing walks the tree on the way (a
// recursive print of a value nested 100 000 deep overflows the stack).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/achievements/AchievementCatalog.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

using testing::HasSubstr;

std::string nested(const std::string& head, int depth, const std::string& tail) {
    return head + std::string(depth, '[') + std::string(depth, ']') + tail;
}

// Loads `text` as the loader's kind of file named `file`; returns the error message, "" if it loaded.
using Load = std::function<std::string(const std::string& file, const std::string& text)>;

template <class Error>
std::string messageOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

const Load loadScene = [](const std::string& file, const std::string& text) {
    std::ofstream(file) << text;
    Engine engine;
    return messageOf<LoadError>([&] { engine.loader().validateFile(file); });
};
const Load loadSprites = [](const std::string& file, const std::string& text) {
    SpriteLibrary sprites;
    return messageOf<LoadError>([&] { sprites.loadText(file, text); });
};
const Load loadAnimation = [](const std::string& file, const std::string& text) {
    return messageOf<LoadError>([&] { AnimatorController::parse(text, file); });
};
const Load loadCatalog = [](const std::string& file, const std::string& text) {
    return messageOf<AchievementCatalogError>([&] { AchievementCatalog::parse(text, file); });
};

TEST(ContentLoaders, RefuseDeepNestingAndHugeNumbersNamingFilePointerAndReason) {
    struct Case {
        const char* name;
        Load load;
        std::string text;
        const char* pointer;
        const char* reason;
    };
    const Case cases[] = {
        {"scene nested 100 000 deep", loadScene, nested(R"({"objects":[{"name":"a","children":)", 100000, "}]}"),
         "/objects/0/children/0/0/0", "nesting deeper than 64 levels"},
        {"scene with 1e999", loadScene, R"({"objects":[{"name":"a","position":[1e999,0]}]})", "/objects/0/position/0",
         "a number out of range"},
        {"sprites nested 100 000 deep", loadSprites, nested(R"({"sprites":{"a":)", 100000, "}}"), "/sprites/a/0/0",
         "nesting deeper than 64 levels"},
        {"sprites with 1e999", loadSprites, R"({"sprites":{"a":{"shapes":[{"circle":{"radius":1e999}}]}}})",
         "/sprites/a/shapes/0/circle/radius", "a number out of range"},
        {"animation nested 100 000 deep", loadAnimation, nested(R"({"states":)", 100000, "}"), "/states/0/0",
         "nesting deeper than 64 levels"},
        {"catalog nested 100 000 deep", loadCatalog, nested(R"({"achievements":[{"id":"a","title":)", 100000, "}]}"),
         "/achievements/0/title/0/0", "nesting deeper than 64 levels"},
        {"catalog with 1e999", loadCatalog, R"({"achievements":[{"id":"a","title":-1e999}]})",
         "/achievements/0/title", "a number out of range"},
    };
    const std::string file =
        (std::filesystem::temp_directory_path() / ("cc-hostile-" + std::to_string(::getpid()) + ".json")).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = c.load(file, c.text);
        EXPECT_THAT(message, HasSubstr(file + ": " + c.pointer));
        EXPECT_THAT(message, HasSubstr(c.reason));
        EXPECT_LT(message.size(), 1000u) << "the message must not carry the value";
    }
    std::filesystem::remove(file);
}

TEST(JsonDocument, ReadsWhatRealFilesHoldAndSaysWhereASyntaxErrorIs) {
    JsonDocument good = readJsonDocument(R"({"a":[1,{"b":"x"}],"c":2.5,"d":null})");
    ASSERT_TRUE(good.value);
    EXPECT_EQ((*good.value)["a"][1]["b"], "x");

    JsonDocument cut = readJsonDocument(R"({"a":[1,{"b":)");
    EXPECT_FALSE(cut.value);
    EXPECT_EQ(cut.pointer, "/a/1/b");
    EXPECT_THAT(cut.problem, HasSubstr("a syntax error"));
    EXPECT_THAT(cut.problem, HasSubstr("(at byte "));

    EXPECT_TRUE(readJsonDocument(nested("", 64, "")).value) << "64 levels are allowed";
    EXPECT_FALSE(readJsonDocument(nested("", 65, "")).value);
    EXPECT_EQ(readJsonDocument(R"({"a~/b":[1e999]})").pointer, "/a~0~1b/0") << "keys are escaped";
}

// A content file is read whole, so one beyond any the game ships is refused before it is read (a
// sparse 3 GB file costs the test no disk); one at the limit is still read.
TEST(ReadFileText, AFileOverTheContentLimitIsRefusedUnread) {
    ScratchDir dir;
    const auto sized = [&](const char* name, std::uintmax_t bytes) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary).close();
        std::filesystem::resize_file(path, bytes);
        return path.string();
    };
    EXPECT_FALSE(readFileText(sized("huge.json", std::uintmax_t(3) << 30)).has_value());
    EXPECT_FALSE(readFileText(sized("over.json", kMaxContentFileBytes + 1)).has_value());
    std::optional<std::string> atLimit = readFileText(sized("limit.json", kMaxContentFileBytes));
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->size(), kMaxContentFileBytes);
}

}  // namespace
}  // namespace cc::test
