#pragma once
// One clip being made for sharing, on a worker thread, while the game goes on: the record is
// written into a work folder of its own inside the clip's folder and drawn by the renderer's
// program (the game's binary with --clip), which tells how many frames it has drawn; the finished
// clip is moved into the folder under a name of its own (never over another file) and the work
// folder removed. A clip cancelled or failed leaves nothing in the folder.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/replay/ReplayRecord.h"
#include "game/share/ShareChoices.h"

namespace cc {
class ChildProcess;
}

struct ClipShareRequest {
    cc::ReplayRecord record;
    ClipOrder order;
    std::filesystem::path folder;   // made when missing; when empty, looked up on the worker:
    std::filesystem::path dataDir;  // the desktop's pictures folder's (clipFolder), else this one's
    std::string name;               // the file's name without its extension
    std::vector<std::string> renderer;
};

class ClipShareJob {
public:
    enum class State { Running, Done, Failed, Cancelled };

    /// Starts making the clip.
    explicit ClipShareJob(ClipShareRequest request);
    /// Cancels a clip still being made and waits for the worker.
    ~ClipShareJob();
    ClipShareJob(const ClipShareJob&) = delete;
    ClipShareJob& operator=(const ClipShareJob&) = delete;

    State state() const { return state_; }
    /// The share of the frames drawn, from 0 to 1.
    float progress() const { return progress_; }
    void cancel();
    /// Once Done: where the clip is. Once Failed: why.
    const std::filesystem::path& saved() const { return saved_; }
    const std::string& error() const { return error_; }

private:
    void run();
    State render(const std::filesystem::path& workFolder);
    void readProgress(cc::ChildProcess& child);

    ClipShareRequest request_;
    std::atomic<State> state_{State::Running};
    std::atomic<float> progress_{0};
    std::atomic<bool> cancelled_{false};
    std::mutex childGuard_;
    cc::ChildProcess* child_ = nullptr;  // the renderer while it runs, for cancel()
    std::filesystem::path saved_;
    std::string error_;
    std::thread worker_;
};

/// "crashcourse-Hills-1234-20270104-170512": the map, the score and when the round ended (local time).
std::string clipFileName(const std::string& mapName, int score, int64_t endedAt);
/// Moves `file` into `folder` as NAME.EXT, or NAME-2.EXT and on when that is taken; never over a
/// file. Returns where it went; throws std::filesystem::filesystem_error.
std::filesystem::path moveUnderFreeName(const std::filesystem::path& file, const std::filesystem::path& folder,
                                        const std::string& name, const std::string& extension);
