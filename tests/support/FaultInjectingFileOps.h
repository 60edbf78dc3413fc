#pragma once

#include "engine/services/storage/FileOps.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace cc {

enum class FileOp { makeDirs, readFile, createFile, write, sync, close, rename, renameNoReplace, syncDir, remove, listDir };

const char* nameOf(FileOp op);

// Thrown by FaultInjectingFileOps at the operation it was told to stop at: the program "dies" there.
struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("simulated crash") {}
};

// For tests: forwards every operation to a real FileOps, records it, and can make one of them fail
// with an error or stop the machine at it.
//
// Operations are counted from the moment a fault is armed: n = 1 is the very next operation (n >= 1).
// A failed operation does nothing and returns the error; later operations work again.
// A stop is a power cut just before the operation: it does not happen, data written since the file's
// last sync is lost (the file is left empty), and renames since the last folder sync are undone (the
// file is back under its old name and the name it took holds what it held before). Then SimulatedCrash is thrown, and every later operation throws too,
// so nothing the caller attempts afterwards reaches the disk. Removals count as durable at once.
// Handles left open by a stop are closed when this object is destroyed.
class FaultInjectingFileOps final : public FileOps {
public:
    explicit FaultInjectingFileOps(FileOps& real);
    ~FaultInjectingFileOps() override;
    FaultInjectingFileOps(const FaultInjectingFileOps&) = delete;
    FaultInjectingFileOps& operator=(const FaultInjectingFileOps&) = delete;

    void failAt(std::size_t n, std::errc error = std::errc::io_error);
    void failNext(FileOp op, std::errc error = std::errc::io_error);
    void stopAt(std::size_t n);

    // Every operation attempted so far, in order, including the ones that failed or stopped.
    const std::vector<FileOp>& attempted() const { return attempted_; }

    std::error_code makeDirs(const std::filesystem::path& dir) override;
    std::error_code readFile(const std::filesystem::path& file, std::string& contents) override;
    std::error_code createFile(const std::filesystem::path& file, Handle& handle) override;
    std::error_code write(Handle handle, std::string_view data) override;
    std::error_code sync(Handle handle) override;
    std::error_code close(Handle handle) override;
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code renameNoReplace(const std::filesystem::path& from,
                                    const std::filesystem::path& to) override;
    std::error_code syncDir(const std::filesystem::path& dir) override;
    std::error_code remove(const std::filesystem::path& file) override;
    std::error_code listDir(const std::filesystem::path& dir, std::vector<std::string>& names) override;

private:
    enum class Fault { none, fail, stop };

    struct PendingRename {
        std::filesystem::path from;
        std::filesystem::path to;
        std::optional<std::string> replacedContent;  // what `to` held before, if it existed
    };

    // Records the operation; returns the injected error, or throws at a stop.
    std::error_code inject(FileOp op);
    bool faultIsDue(FileOp op);
    void cutPower();
    void overwriteWithRealFiles(const std::filesystem::path& file, std::string_view content);
    std::optional<std::string> currentContent(const std::filesystem::path& file);
    void renamed(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::optional<std::string> replacedContent);

    FileOps& real_;
    std::vector<FileOp> attempted_;
    std::map<Handle, std::filesystem::path> openFiles_;
    std::set<std::filesystem::path> unsyncedFiles_;
    std::vector<PendingRename> pendingRenames_;
    Fault fault_ = Fault::none;
    std::size_t countdown_ = 0;
    std::optional<FileOp> faultOp_;
    std::errc error_ = std::errc::io_error;
    bool stopped_ = false;
};

} // namespace cc
