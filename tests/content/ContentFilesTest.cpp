// Every scene and template under content/ loads strictly with the real type registry.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "session/GameSession.h"

namespace {

std::vector<std::string> contentFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"scenes", "templates"}) {
        std::filesystem::path root = std::filesystem::path(CRASHCOURSE_CONTENT_DIR) / folder;
        // The directory iterator throws on a missing folder, so such a folder just adds no cases.
        if (!std::filesystem::exists(root)) continue;
        for (auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(std::filesystem::relative(entry.path(), CRASHCOURSE_CONTENT_DIR).string());
    }
    // Directory iteration has no specified order; sorting keeps the order of the tests stable.
    std::sort(files.begin(), files.end());
    return files;
}

class ContentFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ContentFile, LoadsStrictly) {
    // Constructing the session registers the layers and types that the files name.
    GameSession session;
    cc::Engine& engine = session.engine();
    EXPECT_NO_THROW(engine.loader().validateFile(std::string(CRASHCOURSE_CONTENT_DIR) + "/" + GetParam()));
}

// "scenes/a.json" is named scenes_a_json; paths differing only in punctuation would collide, and
// GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(All, ContentFile, ::testing::ValuesIn(contentFiles()),
                         [](const auto& testParam) { return testNameOf(testParam.param); });

}  // namespace
