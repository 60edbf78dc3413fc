// One running game per data folder: the lock is held while its owner lives, a second taker is told
// another game has the folder, and the lock is free again once the first is gone (also when its
// process died, since the system drops it then).
#include "support/SettingsTestSupport.h"

#include "engine/services/datadir/DataDirLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(DataDirLock, AFolderThatCannotBeMadeIsUnavailableNotTaken) {
    ScratchDir dir;
    writeText(dir / "file", "not a folder");
    DataDirLock lock(dir / "file");
    EXPECT_EQ(lock.state(), DataDirLock::State::unavailable);
    EXPECT_THAT(lock.problem(), HasSubstr("cannot open"));
}

}  // namespace
}  // namespace cc::test
