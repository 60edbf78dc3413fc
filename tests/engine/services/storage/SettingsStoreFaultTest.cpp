// The settings store when file operations fail or the program stops in the middle of a save.

#include "support/SettingsTestSupport.h"

#include "engine/services/storage/AtomicWrite.h"
#include "support/FaultInjectingFileOps.h"
#include "engine/services/storage/PosixFileOps.h"
#include "engine/services/storage/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

namespace cc::test {
namespace {

using testing::HasSubstr;

const SettingsValues previousSave = {{"COIN", 100}, {"curDayKey", "2024/1/2"}, {"GIFT", 1}};
const SettingsValues newSave = {{"COIN", 250}, {"curDayKey", "2024/1/3"}, {"MUSIC", 1}};
const std::vector<std::string> allKeys = {"COIN", "curDayKey", "GIFT", "MUSIC"};

void saveWithRealFiles(const std::filesystem::path& dir, const SettingsValues& values) {
    SettingsStore store(dir);
    setAll(store, values);
    ASSERT_TRUE(store.save());
}

// Replaces everything in the store by `newSave`, in memory only.
void changeToNewSave(SettingsStore& store) {
    store.deleteAll();
    setAll(store, newSave);
}

std::string reloadedContent(const std::filesystem::path& dir, Warnings& warnings) {
    return contentOf(SettingsStore(dir, posixFileOps(), warnings.sink()), allKeys);
}

TEST(SettingsStore, FailedSaveReportsItAndKeepsMemoryAndThePreviousFile) {
    struct Case {
        FileOp failing;
        bool newFileInPlace;  // only the folder sync comes after the rename
    };
    const Case cases[] = {
        {FileOp::createFile, false}, {FileOp::write, false},  {FileOp::sync, false},
        {FileOp::close, false},      {FileOp::rename, false}, {FileOp::syncDir, true},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(std::string("failing ") + nameOf(fault.failing));
        ScratchDir dir;
        saveWithRealFiles(dir.path(), previousSave);
        FaultInjectingFileOps files(posixFileOps());
        Warnings warnings;
        SettingsStore store(dir.path(), files, warnings.sink());
        changeToNewSave(store);

        files.failNext(fault.failing, std::errc::no_space_on_device);
        EXPECT_FALSE(store.save());

        EXPECT_THAT(warnings.all(), HasSubstr("could not save"));
        EXPECT_THAT(warnings.all(), HasSubstr(std::make_error_code(std::errc::no_space_on_device).message()));
        EXPECT_EQ(contentOf(store, allKeys), contentOf(newSave, allKeys)) << "memory must be untouched";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
            << "only settings.json and its backup: the failed save's temporary file is gone";
        Warnings reloadWarnings;
        EXPECT_EQ(reloadedContent(dir.path(), reloadWarnings),
                  contentOf(fault.newFileInPlace ? newSave : previousSave, allKeys));
        EXPECT_EQ(reloadWarnings.all(), "");

        EXPECT_TRUE(store.save()) << "a failed save must not spoil the next one";
        EXPECT_EQ(reloadedContent(dir.path(), reloadWarnings), contentOf(newSave, allKeys));
    }
}

struct SaveOperations {
    std::size_t all = 0;        // the file's and then the backup's
    std::size_t ofTheFile = 0;  // up to the sync of the folder after the file's rename
};

SaveOperations operationsInOneSave() {
    ScratchDir dir;
    FaultInjectingFileOps files(posixFileOps());
    SettingsStore store(dir.path(), files);
    changeToNewSave(store);
    const std::size_t before = files.attempted().size();
    EXPECT_TRUE(store.save());
    const std::vector<FileOp> ops(files.attempted().begin() + std::ptrdiff_t(before), files.attempted().end());
    const auto firstFolderSync = std::find(ops.begin(), ops.end(), FileOp::syncDir);
    return {ops.size(), std::size_t(firstFolderSync - ops.begin()) + 1};
}

// The power goes at operation n of a save, or (past its last operation) at the first operation after
// it. Until the file's folder is synced, nothing of the save may be durable; once it is, all of it
// must be (the backup's write comes after and cannot undo it).
TEST(SettingsStore, PowerCutAtAnyOperationOfASaveLeavesThePreviousOrTheNewSave) {
    const SaveOperations operations = operationsInOneSave();
    const std::size_t saveOperations = operations.all;
    for (std::size_t n = 1; n <= saveOperations + 1; ++n) {
        const bool saveReturned = n > saveOperations;
        const bool newSaveDurable = n > operations.ofTheFile;
        SCOPED_TRACE("power cut at operation " + std::to_string(n) + " of " + std::to_string(saveOperations));
        ScratchDir dir;
        {
            FaultInjectingFileOps files(posixFileOps());
            SettingsStore store(dir.path(), files);
            setAll(store, previousSave);
            ASSERT_TRUE(store.save());
            changeToNewSave(store);
            files.stopAt(n);
            if (saveReturned) {
                ASSERT_TRUE(store.save());
                store.setInt("COIN", 999);
            }
            EXPECT_THROW(store.save(), SimulatedCrash);
        }
        // The temporary file may be left empty or wholly written: it must be ignored either way.
        Warnings warnings;
        EXPECT_EQ(reloadedContent(dir.path(), warnings), contentOf(newSaveDurable ? newSave : previousSave, allKeys));
        EXPECT_EQ(warnings.all(), "");
    }
}

TEST(SettingsStore, FileThatCannotBeReadIsKeptAsideNotOverwritten) {
    ScratchDir dir;
    saveWithRealFiles(dir.path(), previousSave);
    const std::string saved = readText(dir / "settings.json");
    FaultInjectingFileOps files(posixFileOps());
    files.failNext(FileOp::readFile, std::errc::io_error);
    Warnings warnings;
    SettingsStore store(dir.path(), files, warnings.sink());

    EXPECT_EQ(contentOf(store, allKeys), contentOf(previousSave, allKeys)) << "every key comes back from the backup";
    EXPECT_THAT(warnings.all(), HasSubstr("could not be read"));
    EXPECT_THAT(warnings.all(), HasSubstr("started from the backup"));
    EXPECT_EQ(readText(dir / "settings.json.damaged-1"), saved);
}

TEST(SettingsStore, DamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    ScratchDir dir;
    const auto file = dir / "settings.json";
    writeText(file, "{\"version\":1,");
    FaultInjectingFileOps files(posixFileOps());
    files.failNext(FileOp::renameNoReplace, std::errc::permission_denied);
    Warnings warnings;
    SettingsStore store(dir.path(), files, warnings.sink());

    EXPECT_THAT(warnings.all(), HasSubstr("could not rename it aside"));
    store.setInt("COIN", 1);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(readText(file), "{\"version\":1,");
}

} // namespace
} // namespace cc::test
