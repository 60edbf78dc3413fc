/*
 * Wraps a real FileOps so that tests can make an operation fail or cut the power at it. The
 * overridden operations first pass through inject(), which records them and decides whether the
 * armed fault strikes, and then forward to real_. Along the way the class tracks open handles,
 * files whose creation is not yet synced and renames not yet made durable by a folder sync.
 * cutPower() uses that record to put the disk into the state a crash would leave.
 */
#include "support/FaultInjectingFileOps.h"

namespace cc {

const char* nameOf(FileOp op) {
    switch (op) {
    case FileOp::makeDirs: return "makeDirs";
    case FileOp::readFile: return "readFile";
    case FileOp::createFile: return "createFile";
    case FileOp::write: return "write";
    case FileOp::sync: return "sync";
    case FileOp::close: return "close";
    case FileOp::rename: return "rename";
    case FileOp::renameNoReplace: return "renameNoReplace";
    case FileOp::syncDir: return "syncDir";
    case FileOp::remove: return "remove";
    case FileOp::listDir: return "listDir";
    }
    return "?";
}

FaultInjectingFileOps::FaultInjectingFileOps(FileOps& real) : real_(real) {}

// Goes straight to real_, because close() on this object would throw after a stop.
FaultInjectingFileOps::~FaultInjectingFileOps() {
    for (const auto& entry : openFiles_) real_.close(entry.first);
}

void FaultInjectingFileOps::failAt(std::size_t n, std::errc error) {
    fault_ = Fault::fail;
    countdown_ = n;
    // A leftover operation filter would take precedence over the countdown in faultIsDue().
    faultOp_.reset();
    error_ = error;
}

void FaultInjectingFileOps::failNext(FileOp op, std::errc error) {
    fault_ = Fault::fail;
    // Not consulted while faultOp_ is set; the fault waits for the first operation of that kind,
    // however many others come before it.
    countdown_ = 0;
    faultOp_ = op;
    error_ = error;
}

void FaultInjectingFileOps::stopAt(std::size_t n) {
    fault_ = Fault::stop;
    countdown_ = n;
    faultOp_.reset();
}

bool FaultInjectingFileOps::faultIsDue(FileOp op) {
    if (fault_ == Fault::none) return false;
    if (faultOp_) return *faultOp_ == op;
    // Armed with 3, the count goes 2, 1, 0 and the third operation is hit. Starting from 0 would
    // wrap around, as the type is unsigned.
    return --countdown_ == 0;
}

std::error_code FaultInjectingFileOps::inject(FileOp op) {
    // Recorded before any decision, so that failed and stopped attempts show up in attempted()
    // too.
    attempted_.push_back(op);
    if (stopped_) throw SimulatedCrash();
    if (!faultIsDue(op)) return {};
    const Fault due = fault_;
    // Disarmed before it takes effect, so a fault strikes once and must be armed again.
    fault_ = Fault::none;
    if (due == Fault::stop) {
        stopped_ = true;
        cutPower();
        throw SimulatedCrash();
    }
    return std::make_error_code(error_);
}

// The order matters. unsyncedFiles_ holds current names, so files are emptied before the renames
// are undone. For an unsynced "tmp" renamed over "main", "main" is emptied, moved back to "tmp",
// and then recreated with its earlier content.
void FaultInjectingFileOps::cutPower() {
    for (const auto& [handle, file] : openFiles_) real_.close(handle);
    openFiles_.clear();
    for (const auto& file : unsyncedFiles_) overwriteWithRealFiles(file, "");
    // Newest first: after a to b and b to c, c must return to b before b can return to a.
    for (auto undone = pendingRenames_.rbegin(); undone != pendingRenames_.rend(); ++undone) {
        real_.rename(undone->to, undone->from);
        if (undone->replacedContent) overwriteWithRealFiles(undone->to, *undone->replacedContent);
    }
}

// Works on real_ directly, so these repairs are neither recorded nor counted as operations. If the
// file cannot be created, it gives up silently.
void FaultInjectingFileOps::overwriteWithRealFiles(const std::filesystem::path& file, std::string_view content) {
    Handle handle{};
    real_.remove(file);
    if (real_.createFile(file, handle)) return;
    real_.write(handle, content);
    real_.sync(handle);
    real_.close(handle);
}

std::optional<std::string> FaultInjectingFileOps::currentContent(const std::filesystem::path& file) {
    std::string content;
    // Any read error counts as no earlier content, so undoing the rename will not recreate a file
    // there.
    if (real_.readFile(file, content)) return std::nullopt;
    return content;
}

void FaultInjectingFileOps::renamed(const std::filesystem::path& from, const std::filesystem::path& to,
                                    std::optional<std::string> replacedContent) {
    pendingRenames_.push_back({from, to, std::move(replacedContent)});
    // The unsynced mark and the open handles follow the file to its new name; otherwise a later
    // sync() would look for the mark under the old one.
    if (unsyncedFiles_.erase(from) > 0) unsyncedFiles_.insert(to);
    for (auto& entry : openFiles_) {
        if (entry.second == from) entry.second = to;
    }
}

std::error_code FaultInjectingFileOps::makeDirs(const std::filesystem::path& dir) {
    if (auto error = inject(FileOp::makeDirs)) return error;
    return real_.makeDirs(dir);
}

std::error_code FaultInjectingFileOps::readFile(const std::filesystem::path& file, std::string& contents) {
    if (auto error = inject(FileOp::readFile)) return error;
    return real_.readFile(file, contents);
}

std::error_code FaultInjectingFileOps::createFile(const std::filesystem::path& file, Handle& handle) {
    if (auto error = inject(FileOp::createFile)) return error;
    auto error = real_.createFile(file, handle);
    if (error) return error;
    openFiles_[handle] = file;
    unsyncedFiles_.insert(file);  // its creation is not durable yet
    return {};
}

std::error_code FaultInjectingFileOps::write(Handle handle, std::string_view data) {
    if (auto error = inject(FileOp::write)) return error;
    return real_.write(handle, data);
}

std::error_code FaultInjectingFileOps::sync(Handle handle) {
    if (auto error = inject(FileOp::sync)) return error;
    auto error = real_.sync(handle);
    const auto file = openFiles_.find(handle);
    // A failed sync keeps the mark, so a power cut still empties the file.
    if (!error && file != openFiles_.end()) unsyncedFiles_.erase(file->second);
    return error;
}

std::error_code FaultInjectingFileOps::close(Handle handle) {
    // An injected close error still releases the handle, as a real close does.
    auto error = inject(FileOp::close);
    openFiles_.erase(handle);
    auto realError = real_.close(handle);
    return error ? error : realError;
}

std::error_code FaultInjectingFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (auto error = inject(FileOp::rename)) return error;
    // Read before the rename, which destroys what the target held.
    auto replaced = currentContent(to);
    auto error = real_.rename(from, to);
    if (!error) renamed(from, to, std::move(replaced));
    return error;
}

std::error_code FaultInjectingFileOps::renameNoReplace(const std::filesystem::path& from,
                                                       const std::filesystem::path& to) {
    if (auto error = inject(FileOp::renameNoReplace)) return error;
    auto error = real_.renameNoReplace(from, to);
    // The target did not exist before a successful call, so there is no content to restore.
    if (!error) renamed(from, to, std::nullopt);
    return error;
}

// One folder sync makes every pending rename durable: the store keeps all its files in one folder.
std::error_code FaultInjectingFileOps::syncDir(const std::filesystem::path& dir) {
    if (auto error = inject(FileOp::syncDir)) return error;
    auto error = real_.syncDir(dir);
    if (!error) pendingRenames_.clear();
    return error;
}

std::error_code FaultInjectingFileOps::remove(const std::filesystem::path& file) {
    if (auto error = inject(FileOp::remove)) return error;
    // With the mark left in place, a later power cut would bring the removed file back as an empty
    // one.
    unsyncedFiles_.erase(file);
    return real_.remove(file);
}

std::error_code FaultInjectingFileOps::listDir(const std::filesystem::path& dir, std::vector<std::string>& names) {
    if (auto error = inject(FileOp::listDir)) return error;
    return real_.listDir(dir, names);
}

} // namespace cc
