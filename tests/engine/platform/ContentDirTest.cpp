// The game reads its content from the first place that holds it: a folder given on the command
// line alone, else the installed content beside the binary, then the source tree of the build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/ContentDir.h"
#include "support/SettingsTestSupport.h"

namespace cc {
namespace {

using testing::HasSubstr;

void writeHomeScene(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Home.json") << "{}";
}

TEST(ContentDir, TheFirstPlaceHoldingTheHomeSceneIsRead) {
    test::ScratchDir scratch;
    const auto empty = scratch / "empty", folderNamedHome = scratch / "folder", first = scratch / "first",
               second = scratch / "second";
    std::filesystem::create_directories(empty);
    std::filesystem::create_directories(folderNamedHome / "scenes" / "Home.json");
    writeHomeScene(first);
    writeHomeScene(second);

    EXPECT_FALSE(holdsContent(empty));
    EXPECT_FALSE(holdsContent(folderNamedHome)) << "the home scene must be a file";
    EXPECT_FALSE(holdsContent(scratch / "missing"));
    EXPECT_EQ(firstContentDir({scratch / "missing", empty, folderNamedHome, first, second}), first);
}

TEST(ContentDir, NoneFoundNamesEveryPlaceTriedAndTheFlag) {
    test::ScratchDir scratch;
    try {
        firstContentDir({scratch / "installed", scratch / "source"});
        FAIL() << "found content where there is none";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(),
                    HasSubstr("tried " + (scratch / "installed").string() + ", " + (scratch / "source").string()));
        EXPECT_THAT(e.what(), HasSubstr("scenes/Home.json"));
        EXPECT_THAT(e.what(), HasSubstr("--content-dir"));
    }
}

TEST(ContentDir, AChosenFolderIsTheOnlyPlaceLookedAt) {
    test::ScratchDir scratch;
    writeHomeScene(scratch / "mine");
    EXPECT_EQ(findContentDir(scratch / "mine"), scratch / "mine");
    EXPECT_THROW(findContentDir(scratch / "missing"), std::runtime_error) << "never falls back to another";
    // A test binary has no installed content beside it: a build reads its source tree.
    EXPECT_EQ(findContentDir({}), std::filesystem::path(CRASHCOURSE_CONTENT_DIR));
}

}  // namespace
}  // namespace cc
