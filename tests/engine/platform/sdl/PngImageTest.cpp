// Screenshots are written to a file of their own and renamed into place: whatever stood at the path
// (an older picture, a FIFO nobody reads) is replaced, never written into or waited on, and no
// temporary file is left beside it.
#include "engine/platform/sdl/PngImage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "support/ChildProcess.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

RgbaImage twoByTwo() {
    RgbaImage img;
    img.width = img.height = 2;
    img.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    return img;
}

/// Writes the picture in a child process; false when that failed or had not finished within five seconds.
bool writesWithoutWaiting(const std::filesystem::path& path) {
    return finishesWithin(5, [&] {
        try {
            writePng(path.string(), twoByTwo());
            return true;
        } catch (...) {
            return false;
        }
    });
}

TEST(PngImage, ReplacesWhatStandsAtThePathAndLeavesNoTemporaryFile) {
    enum class Entry { nothing, olderPicture, fifo };
    for (Entry entry : {Entry::nothing, Entry::olderPicture, Entry::fifo}) {
        SCOPED_TRACE(int(entry));
        ScratchDir dir;
        const auto path = dir.path() / "shot.png";
        if (entry == Entry::olderPicture) writeText(path, "an older picture");
        if (entry == Entry::fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        }
        ASSERT_TRUE(writesWithoutWaiting(path));
        EXPECT_EQ(readPng(path.string()).pixels, twoByTwo().pixels);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file was left";
    }
}

TEST(PngImage, AFolderThatCannotTakeThePictureIsNamedInTheError) {
    ScratchDir dir;
    const auto path = dir.path() / "missing" / "shot.png";
    try {
        writePng(path.string(), twoByTwo());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace cc::test
