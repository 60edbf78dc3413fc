// One running game per data folder: the lock is held while its owner lives, a second taker is told
// another game has the folder, and the lock is free again once the first is gone (also when its
// process died, since the system drops it then).
#include "support/SettingsTestSupport.h"

#include "engine/services/datadir/DataDirLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace cc::test {
namespace {

using testing::HasSubstr;

TEST(DataDirLock, OneHolderAtATimeAndFreeAgainWhenItIsGone) {
    ScratchDir dir;
    auto first = std::make_unique<DataDirLock>(dir / "data");
    EXPECT_EQ(first->state(), DataDirLock::State::held);

    DataDirLock second(dir / "data");
    EXPECT_EQ(second.state(), DataDirLock::State::heldByAnother);
    EXPECT_THAT(second.problem(), HasSubstr("another game is running on the data folder '" + (dir / "data").string()));

    first.reset();
    EXPECT_EQ(DataDirLock(dir / "data").state(), DataDirLock::State::held);
}

TEST(DataDirLock, AProcessKilledWhileHoldingItLeavesTheFolderFree) {
    ScratchDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataDirLock held(dir.path());
        char ok = held.state() == DataDirLock::State::held ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    EXPECT_EQ(DataDirLock(dir.path()).state(), DataDirLock::State::heldByAnother);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(DataDirLock(dir.path()).state(), DataDirLock::State::held);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Whatever stands in the folder under the old lock file's name, the second game is still told.
TEST(DataDirLock, HoldsWhateverIsNamedLockInTheFolder) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> entries = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"a link to a file",
         [](const std::filesystem::path& p) {
             writeText(p.parent_path() / "target", "x");
             std::filesystem::create_symlink(p.parent_path() / "target", p);
         }},
        {"a dangling link",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/nonexistent/x", p); }},
        {"a link to a folder",
         [](const std::filesystem::path& p) { std::filesystem::create_directory_symlink("/", p); }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const auto& [what, make] : entries) {
        SCOPED_TRACE(what);
        ScratchDir dir;
        make(dir / "lock");
        DataDirLock first(dir.path());
        EXPECT_EQ(first.state(), DataDirLock::State::held) << first.problem();
        DataDirLock second(dir.path());
        EXPECT_EQ(second.state(), DataDirLock::State::heldByAnother);
    }
}

TEST(DataDirLock, AFolderThatCannotBeMadeIsUnavailableNotTaken) {
    ScratchDir dir;
    writeText(dir / "file", "not a folder");
    DataDirLock lock(dir / "file");
    EXPECT_EQ(lock.state(), DataDirLock::State::unavailable);
    EXPECT_THAT(lock.problem(), HasSubstr("cannot open"));
}

}  // namespace
}  // namespace cc::test
