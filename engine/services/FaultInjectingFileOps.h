#pragma once

#include "engine/services/FileOps.h"

#include <cstddef>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace cc {

enum class FileOp { makeDirs, readFile, createFile, write, sync, close, rename, renameNoReplace, syncDir, remove };

const char* nameOf(FileOp op);

// Thrown by FaultInjectingFileOps at the operation it was told to stop at: the program "dies" there.
struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("simulated crash") {}
};

// For tests: forwards every operation to a real FileOps, records it, and can make one of them fail
// with an error or stop the program at it.
//
// Operations are counted from the moment a fault is armed: n = 1 is the very next operation.
// A failed operation does nothing and returns the error; later operations work again.
// At a stop, the operation does not happen and SimulatedCrash is thrown; every later operation throws
// too, so nothing the caller attempts afterwards reaches the disk. Handles left open by a stop are
// closed when this object is destroyed, as the system would when the process dies.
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

private:
    enum class Fault { none, fail, stop };

    // Records the operation; returns the injected error, or throws at a stop.
    std::error_code inject(FileOp op);
    bool faultIsDue(FileOp op);

    FileOps& real_;
    std::vector<FileOp> attempted_;
    std::set<Handle> openHandles_;
    Fault fault_ = Fault::none;
    std::size_t countdown_ = 0;
    std::optional<FileOp> faultOp_;
    std::errc error_ = std::errc::io_error;
    bool stopped_ = false;
};

} // namespace cc
