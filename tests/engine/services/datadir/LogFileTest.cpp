// The game's log on disk: lines land in crashcourse.log with their level, the file rotates into
// crashcourse.log.1 before it passes its limit so the two stay bounded however long the game runs,
// and a log that cannot be opened says why instead of failing the game.
#include "engine/services/datadir/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

TEST(LogFile, WritesEachLineWithItsLevelThroughTheLogSink) {
    ScratchDir dir;
    {
        LogFile file(dir.path() / "new-folder");
        ASSERT_TRUE(file.ok()) << file.error();
        setLogSink([&](LogLevel level, std::string_view text) { file.write(level, text); });
        logDebug("not kept: too chatty for the file");
        logInfo("初始化广告");
        logError("OnAdRequest------Type: ShowWaterFallBanner Param: 1200");
        setLogSink({});
    }
    std::string text = readText(dir.path() / "new-folder" / LogFile::kFileName);
    EXPECT_EQ(text.find("too chatty"), std::string::npos);
    EXPECT_NE(text.find(" [info] 初始化广告\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" [error] OnAdRequest------Type: ShowWaterFallBanner Param: 1200\n"), std::string::npos);
}

TEST(LogFile, RotatesBeforeItPassesItsLimitAndKeepsOneOlderFile) {
    ScratchDir dir;
    constexpr size_t kLimit = 2000;
    std::string line(90, 'x');
    for (int run = 0; run < 3; ++run) {  // later runs append, and rotate a file already full
        LogFile file(dir.path(), kLimit);
        for (int i = 0; i < 100; ++i) file.write(LogLevel::Info, "run " + std::to_string(run) + " line " + line);
    }
    auto current = std::filesystem::file_size(dir.path() / LogFile::kFileName);
    auto older = std::filesystem::file_size(dir.path() / "crashcourse.log.1");
    EXPECT_LE(current, kLimit);
    EXPECT_LE(older, kLimit);
    EXPECT_GT(older, kLimit / 2) << "a rotated file was full";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "crashcourse.log.2"));
    EXPECT_NE(readText(dir.path() / LogFile::kFileName).find("run 2 line"), std::string::npos) << "the newest lines are kept";
}

TEST(LogFile, AFolderThatCannotHoldTheLogIsReportedAndLinesAreDropped) {
    ScratchDir dir;
    std::ofstream(dir.path() / "blocker") << "a file where the folder should be";
    LogFile file(dir.path() / "blocker" / "data");
    EXPECT_FALSE(file.ok());
    EXPECT_NE(file.error().find("blocker"), std::string::npos) << file.error();
    file.write(LogLevel::Error, "dropped");
}

// A FIFO (with or without a reader) or a folder in the log's place is refused at once, never waited on.
TEST(LogFile, SomethingOtherThanAFileInTheLogsPlaceIsRefusedWithoutWaiting) {
    enum class Entry { fifo, fifoWithReader, folder };
    for (Entry entry : {Entry::fifo, Entry::fifoWithReader, Entry::folder}) {
        SCOPED_TRACE(int(entry));
        ScratchDir dir;
        const auto path = dir.path() / LogFile::kFileName;
        if (entry == Entry::folder) {
            std::filesystem::create_directory(path);
        } else {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        }
        const int reader = entry == Entry::fifoWithReader ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        EXPECT_TRUE(finishesWithin(5, [&] {
            LogFile file(dir.path());
            file.write(LogLevel::Error, "dropped");
            return !file.ok() && file.error().find(path.string()) != std::string::npos;
        })) << "the log waited, or was not refused naming its path";
        if (reader >= 0) ::close(reader);
    }
}

}  // namespace
}  // namespace cc::test
