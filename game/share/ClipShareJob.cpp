/*
 * Turns a replay record into a clip file on a worker thread. run() settles the folder, makes a
 * work folder and calls render(), which saves the record, starts the renderer as a child process,
 * follows its output and moves the result out. The owner polls state() and progress(). saved_ and
 * error_ are plain members written before state_ is stored, so read them only once state() has
 * left Running. childGuard_ covers the child_ pointer, which cancel() reaches from the other
 * thread.
 */
#include "game/share/ClipShareJob.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/services/replay/ReplayFile.h"

namespace fs = std::filesystem;

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

/// A folder of its own for one clip's files, inside `folder` so the clip moves out by a rename.
fs::path makeWorkFolder(const fs::path& folder) {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string, and afterwards
    // it holds the new folder's name.
    std::string pattern = (folder / ".crashcourse-clip-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error("no folder for the clip's work", folder,
                                   std::error_code(errno, std::generic_category()));
    return pattern;
}

/// The last line the renderer wrote to its errors, for the player.
std::string lastLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line, last;
    // Blank lines are skipped so that a trailing one does not hide the message; a file that cannot
    // be opened gives the fallback text.
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last.empty() ? "the renderer stopped without saying why" : last;
}

/// "frame 12 75" -> 12 / 75.
std::optional<float> framesDone(const std::string& line) {
    unsigned long done = 0, all = 0;
    // Other output gives nullopt, and so do a total of 0, which would divide by zero, and a count
    // above the total; 12 of 75 gives 0.16.
    if (std::sscanf(line.c_str(), "frame %lu %lu", &done, &all) != 2 || all == 0 || done > all) return std::nullopt;
    return float(done) / float(all);
}

}  // namespace

ClipShareJob::ClipShareJob(ClipShareRequest request) : request_(std::move(request)) {
    // Started in the body, when the members run() uses are already initialised.
    worker_ = std::thread([this] { run(); });
}

ClipShareJob::~ClipShareJob() {
    // Cancelling first keeps the join from waiting for a whole render; the join itself is needed
    // because destroying a joinable std::thread ends the program.
    cancel();
    worker_.join();
}

void ClipShareJob::cancel() {
    // The flag is set before the lock is taken: either child_ is already there to be killed, or
    // render() sees the flag when it publishes the child.
    cancelled_ = true;
    std::lock_guard lock(childGuard_);
    if (child_) child_->kill();
}

void ClipShareJob::run() {
    fs::path work;
    State end = State::Failed;
    try {
        if (request_.folder.empty())
            request_.folder = cc::clipFolder(cc::picturesFolder(cc::picturesPlacesNow()), request_.dataDir);
        fs::create_directories(request_.folder);
        work = makeWorkFolder(request_.folder);
        end = render(work);
    } catch (const std::exception& e) {
        // An exception leaving the thread's function would end the program, so it becomes the
        // error text and `end` stays Failed.
        error_ = e.what();
    }
    std::error_code ignored;
    if (!work.empty()) fs::remove_all(work, ignored);
    // Stored last, after the clean-up, because this is what tells the owner that the worker's
    // results can be read.
    state_ = cancelled_ ? State::Cancelled : end;
}

ClipShareJob::State ClipShareJob::render(const fs::path& work) {
    const fs::path replay = work / "round.ccreplay";
    const fs::path clip = work / ("clip" + request_.order.extension);
    cc::saveReplay(replay, request_.record);
    const ClipOrder& order = request_.order;
    std::vector<std::string> argv = request_.renderer;
    argv.insert(argv.end(), {"--clip", replay.string(), "--out", clip.string(), "--from", number(order.span.from),
                             "--to", number(order.span.to), "--speed", number(order.span.speed), "--size",
                             std::to_string(order.width) + "x" + std::to_string(order.height), "--progress"});
    cc::ChildProcess child(argv, work / "errors.txt");
    {
        std::lock_guard lock(childGuard_);
        child_ = &child;
        if (cancelled_) child.kill();
    }
    readProgress(child);
    const int status = child.wait();
    {
        std::lock_guard lock(childGuard_);
        // Cleared under the lock before the local child is destroyed, so a later cancel() does not
        // follow a dangling pointer.
        child_ = nullptr;
    }
    if (cancelled_) return State::Cancelled;
    if (status != 0) {
        error_ = lastLine(work / "errors.txt");
        return State::Failed;
    }
    saved_ = moveUnderFreeName(clip, request_.folder, request_.name, request_.order.extension);
    progress_ = 1;
    return State::Done;
}

void ClipShareJob::readProgress(cc::ChildProcess& child) {
    while (std::optional<std::string> line = child.readLine())
        if (std::optional<float> done = framesDone(*line)) progress_ = *done;
}

std::string clipFileName(const std::string& mapName, int score, int64_t endedAt) {
    std::string map;
    // Works byte by byte: in the "C" locale "a/b c" becomes "a_b_c", so no path separator gets
    // into the name. The cast matters because isalnum is undefined for negative values.
    for (char c : mapName) map += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    const std::time_t when = std::time_t(endedAt);
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
    return "crashcourse-" + map + "-" + std::to_string(score) + "-" + date;
}

fs::path moveUnderFreeName(const fs::path& file, const fs::path& folder, const std::string& name,
                           const std::string& extension) {
    for (int copy = 1;; ++copy) {
        std::string fileName = name;
        if (copy > 1) fileName.append(1, '-').append(std::to_string(copy));
        const fs::path target = folder / fileName.append(extension);
        // RENAME_NOREPLACE makes the check and the move one step, so a file appearing in between
        // is not overwritten. A taken "x.gif" leads to "x-2.gif"; errors other than EEXIST throw.
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        if (errno != EEXIST)
            throw fs::filesystem_error("cannot move the clip", file, target,
                                       std::error_code(errno, std::generic_category()));
    }
}
